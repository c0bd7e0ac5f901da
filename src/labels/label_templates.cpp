#include "labels/label_templates.h"

namespace bexil::labels {
namespace {

struct ControlDesign {
    int left, top, width, height;
    double fontSize;  // 0: the report font (Label12)
};

struct TemplateDesign {
    const char* name;
    int width;
    int detailHeight;
    std::array<ControlDesign, 13> controls;  // Label1 to Label13
};

// bq1 and bq2 share their controls.
constexpr std::array<ControlDesign, 13> kTallControls = {{
    {570, 195, 1875, 390, 9},  {570, 765, 1875, 390, 9},   {570, 1305, 1875, 585, 9}, {585, 1875, 1875, 390, 9},
    {570, 2460, 1875, 390, 9}, {570, 3015, 1875, 390, 9},  {0, 3600, 1290, 495, 24},  {150, 4170, 1875, 390, 9},
    {75, 5235, 495, 390, 9},   {855, 5250, 525, 390, 9},   {1710, 5265, 525, 390, 9}, {1290, 3600, 555, 225, 0},
    {1335, 3615, 600, 480, 24},
}};

const std::array<TemplateDesign, 5> kDesigns = {{
    {"bq1", 2550, 6135, kTallControls},
    {"bq2", 2625, 6135, kTallControls},
    {"bq3", 4515, 3345,
     {{{795, 180, 1875, 390, 9}, {105, 810, 1875, 390, 9}, {2220, 780, 1875, 600, 9}, {285, 1620, 1080, 390, 9},
       {1590, 1635, 990, 390, 9}, {3015, 1650, 1005, 390, 9}, {960, 2235, 1290, 495, 24}, {45, 2265, 795, 390, 9},
       {780, 2820, 495, 390, 9}, {1560, 2835, 525, 390, 9}, {2415, 2850, 525, 390, 9}, {2250, 2235, 555, 225, 0},
       {2295, 2250, 600, 480, 24}}}},
    {"bq4", 3390, 2565,
     {{{60, 60, 1875, 390, 9}, {60, 540, 1215, 390, 9}, {1350, 540, 1815, 405, 9}, {45, 990, 1080, 390, 9},
       {1185, 990, 990, 390, 9}, {2250, 1005, 1005, 390, 9}, {1065, 1440, 1290, 495, 24}, {105, 1500, 795, 390, 9},
       {840, 2055, 495, 390, 9}, {1620, 2070, 525, 390, 9}, {2475, 2085, 525, 390, 9}, {2310, 1470, 555, 225, 0},
       {2400, 1455, 600, 480, 24}}}},
    {"bq5", 4515, 3120,
     {{{795, 105, 1875, 390, 9}, {120, 660, 1875, 390, 9}, {2250, 660, 1875, 600, 9}, {285, 1335, 1080, 390, 9},
       {1590, 1350, 990, 390, 9}, {3015, 1365, 1005, 390, 9}, {1005, 1860, 1290, 495, 24}, {90, 1890, 795, 390, 9},
       {825, 2445, 495, 390, 9}, {1605, 2460, 525, 390, 9}, {2460, 2475, 525, 390, 9}, {2295, 1860, 555, 225, 0},
       {2340, 1875, 600, 480, 24}}}},
}};

// Placeholder captions: every print replaces them; the price digits fit the designed widths.
QString placeholderCaption(int n)
{
    if (n == 7)
        return QStringLiteral("99999");
    if (n == 13)
        return QStringLiteral("99");
    return QStringLiteral("Label%1").arg(n);
}

report::Section emptySection(const char* name, report::SectionKind kind)
{
    report::Section s;
    s.name = QString::fromLatin1(name);
    s.kind = kind;
    return s;
}

}  // namespace

const QStringList& formatNames()
{
    static const QStringList names = {"标签1-45*109", "标签2-47*110", "标签3-79*59", "标签4-60*45", "标签5-80*55"};
    return names;
}

int templateIndexFor(int listIndex) { return listIndex >= 0 && listIndex <= 3 ? listIndex : 4; }

report::Report designedTemplate(int templateIndex)
{
    const TemplateDesign& d = kDesigns.at(size_t(templateIndexFor(templateIndex)));
    report::Report r;
    r.name = QString::fromLatin1(d.name);
    r.width = d.width;
    r.font = report::FontSpec{QStringLiteral("宋体"), 9};

    report::Section detail = emptySection("Section1", report::SectionKind::Detail);
    detail.height = d.detailHeight;
    for (int i = 0; i < 13; ++i) {
        const ControlDesign& c = d.controls[size_t(i)];
        report::Control control;
        control.name = QStringLiteral("Label%1").arg(i + 1);
        control.left = c.left;
        control.top = c.top;
        control.width = c.width;
        control.height = c.height;
        control.caption = placeholderCaption(i + 1);
        control.hasOwnFont = c.fontSize > 0;
        if (control.hasOwnFont)
            control.font = report::FontSpec{QStringLiteral("黑体"), c.fontSize};
        control.alignment = i + 1 == 7 ? report::Alignment::Right : report::Alignment::Left;
        control.shrinkToFit = true;  // a long text never runs onto the field below
        detail.controls.append(control);
    }
    r.sections = {emptySection("Section4", report::SectionKind::ReportHeader),
                  emptySection("Section2", report::SectionKind::PageHeader), detail,
                  emptySection("Section3", report::SectionKind::PageFooter),
                  emptySection("Section5", report::SectionKind::ReportFooter)};
    return r;
}

int designedHeight(int templateIndex, int n)
{
    return kDesigns.at(size_t(templateIndexFor(templateIndex))).controls.at(size_t(n - 1)).height;
}

report::Report& LabelTemplates::at(int templateIndex)
{
    auto& slot = instances_.at(size_t(templateIndexFor(templateIndex)));
    if (!slot)
        slot = designedTemplate(templateIndex);
    return *slot;
}

}  // namespace bexil::labels
