/*
 * Puts one record's texts into a label template, changing the template in place. The first pass
 * gives each field its caption and width and spreads the price over three controls, then the
 * barcode gets its text, and a second pass sets the heights. The passes cannot be merged, since a
 * height depends on where the other controls ended up and how wide they are. For a run, read the
 * FormatKeys once and pass them in; the overload taking a path reads them on each call.
 */
#include "labels/fill_label.h"

#include <algorithm>
#include <cmath>

#include "core/ini_file.h"
#include "data/label_record.h"
#include "data/numbers.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/label_text.h"
#include "report/report_model.h"

namespace bexil::labels {
namespace {

// A text wider than 12 gets twice the designed height, but only down to the next field
// below: the top of the nearest other control that starts lower and shares some of
// its width. Never less than designed.
int heightFor(const report::Section& detail, const report::Control& c, int designed, const QString& text)
{
    if (AnsiWidth(text) <= 12)
        return designed;
    // Designed 300 high with the next field starting 450 lower, a long text gets 450 instead of
    // 600. With that field only 200 lower, the designed 300 wins.
    int height = 2 * designed;
    for (const report::Control& other : detail.controls)
        if (&other != &c && other.visible && other.top > c.top && other.left < c.left + c.width
            && c.left < other.left + other.width)
            height = std::min(height, other.top - c.top);
    return std::max(height, designed);
}

}  // namespace

PriceParts splitPrice(double price)
{
    double whole = std::floor(price);
    // The cents can round up to 100, as for 7.996 with 99.6 cents; the whole part then goes up by
    // one and the result is "8" without a fraction.
    const qint64 cents = data::roundHalfEven((price - whole) * 100);
    // The fraction is dropped for an exactly whole price or a carry. Cents that merely round to 0,
    // as in 5.001, still give a point and two digits.
    if (price == whole || cents >= 100)
        return {data::formatNumber(cents >= 100 ? whole + 1 : whole), QString(), QString()};
    return {data::formatNumber(whole), QStringLiteral("."), TwoDigits(int(cents))};
}

FormatKeys readFormatKeys(const QString& iniPath)
{
    const auto ini = core::iniDocument(iniPath);
    FormatKeys keys;
    const auto read = [&](const QString& name) {
        keys.values.insert(name, data::leadingNumber(ini->value("格式", name)));
    };
    for (int n = 1; n <= data::kLabelFieldCount; ++n)
        read(data::labelField(n).name.toString());
    // Not a field name: by this many points the hundredths are drawn smaller than the whole part.
    read(QStringLiteral("1"));
    return keys;
}

void FillLabel(report::Report& tpl, int templateIndex, const QStringList& texts, const QString& iniPath)
{
    FillLabel(tpl, templateIndex, texts, readFormatKeys(iniPath));
}

void FillLabel(report::Report& tpl, int templateIndex, const QStringList& texts, const FormatKeys& keys)
{
    auto key = [&](const QString& name) { return keys.value(name); };

    for (int n = 1; n <= data::kLabelFieldCount; ++n) {
        const data::RecordField& field = data::labelField(n);
        // A template need not have a control for each field; those it lacks are skipped.
        report::Control* c = tpl.control(controlName(field.labelControl));
        if (!c)
            continue;
        const QString text = texts.value(n - 1);
        // Set before the price is split, because the point is placed at the right edge given by
        // this width.
        c->width = int(data::roundHalfEven(key(field.name.toString())));
        if (field.kind != data::FieldKind::Price) {
            c->caption = text;
            continue;
        }
        const PriceParts price = splitPrice(data::leadingNumber(text));
        c->caption = price.whole;
        report::Control* point = tpl.control("Label12");
        report::Control* cents = tpl.control("Label13");
        if (!point || !cents)
            continue;
        // A whole price must clear both captions, or a template filled before would keep showing
        // the earlier fraction.
        if (price.point.isEmpty()) {
            point->caption.clear();
            cents->caption.clear();
            continue;
        }
        const double size = tpl.fontOf(*c).pointSize;
        point->top = c->top;
        cents->top = c->top;
        // With a whole part of 20 points and key "1" at 8, the point is drawn at 19 and the
        // hundredths at 12.
        tpl.setFontSize(*point, size - 1);
        tpl.setFontSize(*cents, size - key("1"));
        point->left = c->left + c->width;
        // Uses the point's font size as just set. The room left for it is 4 twips per point of
        // size, a fifth of the size as a point is 20 twips: 76 twips at size 19.
        cents->left = point->left + int(data::roundHalfEven(4 * tpl.fontOf(*point).pointSize));
        point->caption = price.point;
        cents->caption = price.hundredths;
    }
    fillBarcode(tpl, texts.value(0));
    // Once every field has its place and width.
    const report::Section& detail = *tpl.section(3);
    // Starts from the designed height, not the present one, so filling the same template again
    // does not double it twice. The order of fields does not matter, as heightFor reads no other
    // control's height.
    for (int n = 1; n <= data::kLabelFieldCount; ++n) {
        const int control = data::labelField(n).labelControl;
        if (report::Control* c = tpl.control(controlName(control)))
            c->height = heightFor(detail, *c, designedHeight(templateIndex, control), texts.value(n - 1));
    }
}

}  // namespace bexil::labels
