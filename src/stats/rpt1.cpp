/*
 * Builds the layout of the statistics report in code and joins it to its data. makeRpt1 lays out
 * the bands with small helpers that each return a finished control, bindRpt1 then writes the
 * period and the field names into that layout, and rpt1Data supplies the values under the same
 * field names. The three agree only through strings: section, control and field names have to
 * match exactly.
 */
#include "stats/rpt1.h"

namespace bexil::stats {

namespace {

using report::Alignment;
using report::Control;
using report::ControlKind;
using report::Section;
using report::SectionKind;

Control box(ControlKind kind, const char* name, int left, int top, int width, int height,
            Alignment alignment = Alignment::Left)
{
    Control c;
    c.name = QString::fromUtf8(name);
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.alignment = alignment;
    return c;
}

Control label(const char* name, int left, int top, int width, int height, const char* caption,
              Alignment alignment = Alignment::Left)
{
    Control c = box(ControlKind::Label, name, left, top, width, height, alignment);
    c.caption = QString::fromUtf8(caption);
    return c;
}

Control textBox(const char* name, int left, int top, int width, int height, Alignment alignment = Alignment::Left)
{
    return box(ControlKind::TextBox, name, left, top, width, height, alignment);
}

// Works on its own copy of the control, so it can wrap a label or text box in the middle of a
// list. The flag goes with the size and weight to mark the font as the control's own.
Control withFont(Control c, double points, int weight)
{
    c.hasOwnFont = true;
    c.font.pointSize = points;
    c.font.weight = weight;
    return c;
}

// A rule is a control without height; its length is passed as the width.
Control line(const char* name, int left, int top, int length)
{
    return box(ControlKind::Line, name, left, top, length, 0);
}

Section section(const char* name, SectionKind kind, int height, QList<Control> controls = {})
{
    return Section{QString::fromUtf8(name), kind, height, false, false, std::move(controls)};
}

}  // namespace

report::Report makeRpt1()
{
    report::Report r;
    r.name = QStringLiteral("rpt1");
    // Line2 reaches the right edge exactly: it starts at 15 and is 6690 long, which ends at 6705.
    // A control placed farther right needs a wider report.
    r.width = kRpt1Width;
    // 1440 twips are one inch.
    r.leftMargin = r.topMargin = r.rightMargin = r.bottomMargin = 1440;
    // bindRpt1 looks up Section4, Section6 and Section1 and some of their controls by these names,
    // so a renaming has to be made in both places. Label2 stays blank until then.
    r.sections = {
        section("Section4", SectionKind::ReportHeader, 1230,
                {withFont(label("label1", 1500, 105, 2250, 360, "标签打印统计", Alignment::Center), 14.25, 700),
                 label("Label2", 270, 660, 3210, 240, ""),
                 label("Label5", 5115, 105, 1440, 240, "%D", Alignment::Right),
                 label("Label3", 5115, 345, 1440, 240, "%T", Alignment::Right),
                 label("Label7", 5220, 660, 390, 240, "%p", Alignment::Center),
                 label("Label9", 5655, 675, 330, 240, "of", Alignment::Center),
                 label("Label8", 6045, 675, 555, 240, "%P", Alignment::Center)}),
        section("Section2", SectionKind::PageHeader, 0),
        section("Section6", SectionKind::GroupHeader, 330,
                {label("Label6", 105, 30, 495, 240, "代码:"), withFont(textBox("Text1", 615, 30, 1440, 240), 9, 700),
                 label("Label4", 4080, 30, 870, 240, "打印总数", Alignment::Right),
                 withFont(textBox("Text4", 4980, 15, 1440, 240, Alignment::Center), 9, 700),
                 box(ControlKind::Rectangle, "Shape1", 4995, 15, 1440, 240), line("Line1", 15, 285, 6660)}),
        section("Section1", SectionKind::Detail, 300,
                {textBox("Text2", 1470, 15, 1440, 240), textBox("Text3", 4965, 30, 1440, 240, Alignment::Center)}),
        section("Section7", SectionKind::GroupFooter, 105, {line("Line2", 15, 30, 6690)}),
        section("Section3", SectionKind::PageFooter, 0),
        section("Section5", SectionKind::ReportFooter, 360),
    };
    return r;
}

// Expects a report from makeRpt1, as the lookups are used without a test for null. It may be
// called again for another period: the caption is replaced and the fields are set to the same
// names.
void bindRpt1(report::Report& rpt1, const Period& period)
{
    rpt1.section(QStringLiteral("Section4"))->control(QStringLiteral("Label2"))->caption =
        QStringLiteral("打印期间:") + period.heading();
    const auto bind = [&](const char* sectionName, const char* controlName, const char* field) {
        rpt1.section(QString::fromUtf8(sectionName))->control(QString::fromUtf8(controlName))->dataField =
            QString::fromUtf8(field);
    };
    // Group header fields are keys that rpt1Data inserts; the detail fields below are keys of the
    // records PeriodRows::read returns.
    bind("Section6", "Text1", "识别代码");
    bind("Section6", "Text4", "qty");
    bind("Section1", "Text2", "标签格式");
    bind("Section1", "Text3", "打印数量");
}

// The groups have to be in the order the row source was made with, because its read is given a
// group's index and not its code.
report::ReportData rpt1Data(const QList<PrintGroup>& groups, std::shared_ptr<const report::RowSource> rows)
{
    report::ReportData data;
    data.source = std::move(rows);
    data.groups.reserve(groups.size());
    for (const PrintGroup& g : groups) {
        report::Group group;
        group.fields.insert(QStringLiteral("qty"), g.qty);
        group.fields.insert(QStringLiteral("识别代码"), g.code);
        // Just the count is passed on, so no detail row is read here.
        group.rows = report::DetailRows::counted(g.rows);
        data.groups.append(std::move(group));
    }
    return data;
}

}  // namespace bexil::stats
