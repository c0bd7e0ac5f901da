/*
 * Builds report templates from the constant design table and keeps one changeable instance of
 * each. designedTemplate makes a fresh report by value, while LabelTemplates::at hands out a
 * reference to the stored one, so what one caller sets the next caller sees. Indexes pass through
 * formats::templateIndexFor here even when the caller has already mapped them, as forListIndex
 * does, so that mapping must leave a template's own index unchanged.
 */
#include "labels/label_templates.h"

#include "labels/label_barcode.h"

namespace bexil::labels {
namespace {

// Placeholder captions: every print replaces them; the price digits fit the designed widths.
QString placeholderCaption(int n)
{
    if (n == 7)
        return QStringLiteral("99999");
    if (n == 13)
        return QStringLiteral("99");
    return QStringLiteral("Label%1").arg(n);
}

const formats::TemplateDesign& designOf(int templateIndex)
{
    return formats::kLabelFormats[size_t(formats::templateIndexFor(templateIndex))].design;
}

report::Section emptySection(const char* name, report::SectionKind kind)
{
    report::Section s;
    s.name = QString::fromLatin1(name);
    s.kind = kind;
    return s;
}

}  // namespace

report::Report designedTemplate(int templateIndex)
{
    const formats::TemplateDesign& d = designOf(templateIndex);
    report::Report r;
    r.name = QString::fromLatin1(d.name);
    r.width = d.width;
    r.font = report::FontSpec{QStringLiteral("宋体"), 9};

    report::Section detail = emptySection("Section1", report::SectionKind::Detail);
    detail.height = d.detailHeight;
    for (int i = 0; i < formats::kTemplateControlCount; ++i) {
        const formats::ControlDesign& c = d.controls[size_t(i)];
        report::Control control;
        control.name = QStringLiteral("Label%1").arg(i + 1);
        control.left = c.left;
        control.top = c.top;
        control.width = c.width;
        control.height = c.height;
        control.caption = placeholderCaption(i + 1);
        // A design font size of 0 means no font of its own: the control then stays on the report
        // font set above, 9 points.
        control.hasOwnFont = c.fontSize > 0;
        if (control.hasOwnFont)
            control.font = report::FontSpec{QStringLiteral("黑体"), c.fontSize};
        // Label7 is the one right-aligned control, so numbers of different lengths all end at the
        // same place.
        control.alignment = i + 1 == 7 ? report::Alignment::Right : report::Alignment::Left;
        control.shrinkToFit = true;  // a long text never runs onto the field below
        detail.controls.append(control);
    }
    report::Control barcode;
    barcode.name = kBarcodeControl;
    barcode.kind = report::ControlKind::Barcode;
    barcode.left = d.barcode.left;
    barcode.top = d.barcode.top;
    barcode.width = d.barcode.width;
    barcode.height = d.barcode.height;
    barcode.visible = false;
    detail.controls.append(barcode);
    r.sections = {emptySection("Section4", report::SectionKind::ReportHeader),
                  emptySection("Section2", report::SectionKind::PageHeader), detail,
                  emptySection("Section3", report::SectionKind::PageFooter),
                  emptySection("Section5", report::SectionKind::ReportFooter)};
    return r;
}

// n counts from 1 as in the control names, so Label1 is entry 0 of the design.
int designedHeight(int templateIndex, int n) { return designOf(templateIndex).controls.at(size_t(n - 1)).height; }

report::Report& LabelTemplates::at(int templateIndex)
{
    // The slot is filled in place on the first request and not replaced afterwards, so the
    // returned reference stays valid as long as this object lives.
    auto& slot = instances_.at(size_t(formats::templateIndexFor(templateIndex)));
    if (!slot)
        slot = designedTemplate(templateIndex);
    return *slot;
}

}  // namespace bexil::labels
