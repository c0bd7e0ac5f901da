/*
 * Carries label layout settings between the rptset table, section "格式" of the INI file and the
 * report templates. The panel's reads prefer the stored row and fall back to the template's own
 * numbers; its save writes the row and then the width to the INI file. ApplyLayoutSettings reads a
 * format's rows and applyLayoutRows sets them on a template. Stored values may be typed text or
 * numbers, so they go through numberOf or twipsOf before they reach a template.
 */
#include "labels/layout_settings.h"

#include <QPoint>

#include "core/ini_file.h"
#include "data/database.h"
#include "data/label_record.h"
#include "data/numbers.h"
#include "data/value_text.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "report/report_model.h"

namespace bexil::labels {
namespace {

const QString kSection = QStringLiteral("格式");
// The size of a new deployment's hundredths, half the whole part's 24 points.
constexpr double kSeededHundredthsPoints = 12;

// A stored setting as the panel shows it; none where the row holds none.
std::optional<QString> textOf(const QVariant& v)
{
    // Keeps a null column apart from an empty text: the first leaves the panel's box as it is, the
    // second blanks it.
    if (v.isNull())
        return std::nullopt;
    return data::valueText(v);
}

double numberOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    return data::leadingNumber(v.toString());
}

// Positions, margins and the barcode's box are whole twips; font sizes use numberOf directly and
// keep their fraction.
int twipsOf(const QVariant& v) { return int(data::roundHalfEven(numberOf(v))); }

}  // namespace

std::optional<PanelValues> readFieldSetting(data::Database& db, const QString& format, const QString& field)
{
    // Should a field have several rows, the one with the lowest id is returned.
    const data::Rows rows = db.query(
        "select 左, 上, 字号, 宽度 from rptset where 格式 = ? and 字段 = ? order by id limit 1", {format, field});
    if (rows.isEmpty())
        return std::nullopt;
    const data::Values& r = rows.rows.first();
    return PanelValues{textOf(r[0]), textOf(r[1]), textOf(r[2]), textOf(r[3])};
}

void CacheFieldWidths(data::Database& db, const QString& iniPath, const QString& format)
{
    data::Rows rows;
    try {
        rows = db.query("select 字段, 宽度 from rptset where 格式 = ? order by id", {format});
    } catch (const data::DatabaseError&) {
        return;
    }
    QList<QPair<QString, QString>> widths;
    for (const data::Values& r : rows.rows) {
        const std::optional<QString> width = textOf(r[1]);
        // Rows without a width are passed over, such as the margins row that seedLayoutSettings
        // stores with a null width, so they leave no key in the file.
        if (!r[0].isNull() && width)
            widths.append({r[0].toString(), *width});
    }
    if (!widths.isEmpty())
        core::WriteIniValues(iniPath, kSection, widths);
}

PanelValues LoadFieldSetting(data::Database& db, const QString& format, const QString& field, LabelTemplates& templates,
                             int listIndex)
{
    try {
        // A stored row is returned as it is, null columns included; the template does not fill its
        // gaps.
        if (std::optional<PanelValues> stored = readFieldSetting(db, format, field))
            return *stored;
    } catch (const data::DatabaseError&) {
        // A failed read gives four empty optionals, so the boxes keep what they show. The
        // template's numbers are used only when the row is known to be absent.
        return {};
    }
    const bool barcode = field == kBarcodeField;
    const int n = fieldNumber(field);
    if (n == 0) {
        // This is the shared instance, so margins set by an earlier print or preview show here
        // instead of the designed 1440.
        const report::Report& t = templates.forListIndex(listIndex < 0 ? 0 : listIndex);
        // The last two are empty texts rather than empty optionals, so the size and width of the
        // field shown before are cleared.
        return PanelValues{QString::number(t.leftMargin), QString::number(t.topMargin), QString(), QString()};
    }
    // The barcode has no field number of its own, so it is let through by name; any other unknown
    // field ends here.
    if ((n < 0 && !barcode) || listIndex < 0)
        return {};
    const report::Report& t = templates.forListIndex(listIndex);
    const report::Control* c = t.control(barcode ? kBarcodeControl : controlName(n));
    if (!c)
        return {};
    // The barcode's size box holds its height.
    return PanelValues{QString::number(c->left), QString::number(c->top),
                       barcode ? QString::number(c->height) : data::formatNumber(t.fontOf(*c).pointSize),
                       QString::number(c->width)};
}

std::optional<QString> saveFieldSetting(data::Database& db, const QString& iniPath, const QString& format,
                                        const QString& field, const QString& left, const QString& top,
                                        const QString& size, const QString& width)
{
    // The margins row is exempt because it has neither size nor width. Size is checked first, so
    // it is the box named when both are wrong.
    if (fieldNumber(field) > 0 || field == kBarcodeField) {
        const std::pair<QString, const QString&> boxes[] = {{field == kBarcodeField ? "高度" : "字体大小", size},
                                                            {"宽度", width}};
        for (const auto& [name, text] : boxes)
            if (!(data::leadingNumber(text) > 0))
                return name + "必须是大于0的数字，设置未保存";
    }
    try {
        const data::Values values = {left, top, size, width, format, field};
        // One value list serves both statements, so the insert must name its columns in the order
        // of the update's placeholders. The count has to mean rows matched, not rows altered:
        // otherwise saving unchanged numbers would insert a second row.
        if (db.execute("update rptset set 左 = ?, 上 = ?, 字号 = ?, 宽度 = ? where 格式 = ? and 字段 = ?", values) == 0)
            db.execute("insert into rptset (左, 上, 字号, 宽度, 格式, 字段) values (?, ?, ?, ?, ?, ?)", values);
    } catch (const data::DatabaseError&) {
    }
    core::WriteIni(iniPath, kSection, field, width);
    return std::nullopt;
}

QList<LayoutRow> readLayoutRows(data::Database& db, const QString& format)
{
    const data::Rows rows =
        db.query("select 字段, 左, 上, 字号, 宽度 from rptset where 格式 = ? order by id", {format});
    QList<LayoutRow> out;
    for (const data::Values& r : rows.rows)
        out << LayoutRow{r[0].toString(), r[1], r[2], r[3], r[4]};
    return out;
}

void applyLayoutRows(const QList<LayoutRow>& rows, const QString& iniPath, report::Report& tpl)
{
    // A shared template still carries what the last layout set. Without this step a format with no
    // barcode row would show the barcode of the format applied before it.
    hideBarcode(tpl);
    // Only an empty list resets the left and top margins; rows without a margins row leave them as
    // the template has them.
    if (rows.isEmpty()) {
        tpl.leftMargin = 0;
        tpl.topMargin = 0;
    } else {
        // Read once and given to each field control that has a row; a control without a row keeps
        // the template's alignment.
        const report::Alignment alignment =
            report::alignmentFromCode(data::leadingWholeNumber(core::ReadIni(iniPath, kSection, "ALI")));
        for (const LayoutRow& r : rows) {
            const int n = fieldNumber(r.field);
            if (n == 0) {
                tpl.leftMargin = twipsOf(r.left);
                tpl.topMargin = twipsOf(r.top);
            } else if (r.field == kBarcodeField) {
                // For the barcode the size column holds the height, hence height before width
                // here.
                placeBarcode(tpl, twipsOf(r.left), twipsOf(r.top), twipsOf(r.size), twipsOf(r.width),
                             readBarcodeChoices(iniPath));
            } else if (report::Control* c = n > 0 ? tpl.control(controlName(n)) : nullptr) {
                // The row's width is not set on the control here; saveFieldSetting and
                // CacheFieldWidths put it in the INI file.
                c->left = twipsOf(r.left);
                c->top = twipsOf(r.top);
                tpl.setFontSize(*c, numberOf(r.size));
                c->alignment = alignment;
            }
        }
    }
    tpl.rightMargin = 0;
    tpl.bottomMargin = 0;
}

void ApplyLayoutSettings(data::Database& db, const QString& iniPath, report::Report& tpl, const QString& format)
{
    applyLayoutRows(readLayoutRows(db, format), iniPath, tpl);
}

void seedLayoutSettings(data::Database& db, const QString& iniPath)
{
    // Key "ALI" aligns every field that has a row: left, as all but the price are drawn.
    // The price has no row, so its whole part keeps the template's right alignment and
    // ends where the point begins; its width (the same in every template) is a key of
    // its own. Key "1" draws the hundredths smaller, above the point.
    const report::Report design = designedTemplate(0);
    const report::Control& price = *design.control(controlName(data::kPriceField.labelControl));
    // These keys are written before the transaction opens and are no part of it, so they remain
    // even if an insert below throws.
    core::WriteIniValues(iniPath, kSection,
                         {{"ALI", "0"},
                          {"1", data::formatNumber(design.fontOf(price).pointSize - kSeededHundredthsPoints)},
                          {data::kPriceField.name.toString(), QString::number(price.width)}});
    const QString insert = "insert into rptset (格式, 字段, 左, 上, 字号, 宽度) values (?, ?, ?, ?, ?, ?)";
    data::Transaction t(db);
    for (int i = 0; i < formats::formatNames().size(); ++i) {
        const QString& format = formats::formatNames()[i];
        const report::Report tpl = designedTemplate(formats::templateIndexFor(i));
        // The zero margins need a row of their own: once field rows exist, applyLayoutRows no
        // longer resets the margins, and the template's designed 1440 would stay.
        db.execute(insert, {format, kFormatRow, 0, 0, QVariant(), QVariant()});
        for (int n = 1; n <= fieldNames().size(); ++n) {
            const report::Control* c = tpl.control(controlName(n));
            if (!c || n == data::kPriceField.number)
                continue;
            QPoint at(c->left, c->top);
            // Moves are matched by the format's place in the list, not by template, so two formats
            // drawn on one template can differ.
            for (const formats::SeededMove& m : formats::kSeededMoves)
                if (m.listIndex == i && m.control == n)
                    at = QPoint(m.left, m.top);
            db.execute(insert, {format, fieldNames()[n - 1], at.x(), at.y(), tpl.fontOf(*c).pointSize, c->width});
        }
    }
    t.commit();
}

}  // namespace bexil::labels
