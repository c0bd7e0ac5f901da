/*
 * Keeps the arrangement of labels on an A4 sheet in millimetres and converts it to twips for the
 * page layout. Reading lays the INI values over a default worked out from the label size, and
 * saving writes the same six keys to the same section, so both must go on sharing the key names.
 * Reading checks that a value is a finite number, not its range. Counts, signs and fit are judged
 * by a4Refusal, and a4Layout converts what it is given, so ask for the refusal before the layout.
 */
#include "labels/a4_sheet.h"

#include <cmath>
#include <type_traits>

#include "core/ini_file.h"
#include "formats/label_formats.h"

namespace bexil::labels {
namespace {

constexpr QSizeF kA4Mm(210, 297);
constexpr double kDefaultMarginMm = 10;

// An inch is 1440 twips or 25.4 mm, rounded here to the nearest twip: 210 mm is 11905.5 and
// becomes 11906.
int twipsOf(double mm) { return qRound(mm * 1440 / 25.4); }

QString sectionOf(const QString& format) { return QStringLiteral("A4排版-") + format; }

const QString kColumns = QStringLiteral("列数");
const QString kRows = QStringLiteral("行数");
const QString kLeft = QStringLiteral("左边距");
const QString kTop = QStringLiteral("上边距");
const QString kColumnGap = QStringLiteral("列间距");
const QString kRowGap = QStringLiteral("行间距");

// What fits along one side of the sheet from a margin, each label followed by a gap.
double extent(int count, double label, double margin, double gap) { return margin + count * label + (count - 1) * gap; }

}  // namespace

QSizeF labelSizeMillimetres(int listIndex)
{
    const formats::LabelFormat& format = formats::kLabelFormats[size_t(formats::templateIndexFor(listIndex))];
    return QSizeF(format.widthMm, format.heightMm);
}

QSize labelSizeTwips(int listIndex)
{
    const QSizeF mm = labelSizeMillimetres(listIndex);
    return QSize(twipsOf(mm.width()), twipsOf(mm.height()));
}

A4Sheet defaultA4Sheet(QSizeF labelMm)
{
    A4Sheet sheet;
    sheet.left = sheet.top = kDefaultMarginMm;
    // The cast drops the fraction, so a label 60 mm wide gives 190 / 60 = 3 columns. A label
    // larger than the usable area still gets one column and one row, which a4Refusal then measures
    // against the whole sheet.
    sheet.columns = qMax(1, int((kA4Mm.width() - 2 * kDefaultMarginMm) / labelMm.width()));
    sheet.rows = qMax(1, int((kA4Mm.height() - 2 * kDefaultMarginMm) / labelMm.height()));
    return sheet;
}

A4Sheet readA4Sheet(const QString& iniPath, const QString& format, QSizeF labelMm)
{
    A4Sheet sheet = defaultA4Sheet(labelMm);
    const auto ini = core::iniDocument(iniPath);
    const QString section = sectionOf(format);
    // The target is taken as auto& so that one lambda serves the whole-number counts and the
    // double measures; a count loses its fraction, "3.7" columns being 3.
    const auto read = [&](const QString& key, auto& into) {
        bool ok = false;
        const double value = ini->value(section, key).toDouble(&ok);
        if (ok && std::isfinite(value))
            into = std::remove_reference_t<decltype(into)>(value);
    };
    read(kColumns, sheet.columns);
    read(kRows, sheet.rows);
    read(kLeft, sheet.left);
    read(kTop, sheet.top);
    read(kColumnGap, sheet.columnGap);
    read(kRowGap, sheet.rowGap);
    return sheet;
}

bool saveA4Sheet(const QString& iniPath, const QString& format, const A4Sheet& sheet)
{
    const auto number = [](double v) { return QString::number(v, 'g', 10); };
    return core::WriteIniValues(iniPath, sectionOf(format),
                                {{kColumns, QString::number(sheet.columns)},
                                 {kRows, QString::number(sheet.rows)},
                                 {kLeft, number(sheet.left)},
                                 {kTop, number(sheet.top)},
                                 {kColumnGap, number(sheet.columnGap)},
                                 {kRowGap, number(sheet.rowGap)}});
}

QString a4Refusal(const A4Sheet& sheet, QSizeF labelMm)
{
    // The counts come first because extent takes count - 1 gaps, which means nothing below one
    // label.
    if (sheet.columns < 1 || sheet.rows < 1)
        return QStringLiteral("列数和行数至少为1");
    if (sheet.left < 0 || sheet.top < 0 || sheet.columnGap < 0 || sheet.rowGap < 0)
        return QStringLiteral("边距和间距不能小于0");
    // Only the near margin counts, so labels may reach the far edge exactly. Three columns of 60
    // mm from a left margin of 10 with gaps of 5 need 10 + 180 + 10 = 200 mm and fit.
    const double width = extent(sheet.columns, labelMm.width(), sheet.left, sheet.columnGap);
    if (width > kA4Mm.width())
        return QString("%1列标签需要宽度%2毫米,A4纸只有210毫米").arg(sheet.columns).arg(width);
    const double height = extent(sheet.rows, labelMm.height(), sheet.top, sheet.rowGap);
    if (height > kA4Mm.height())
        return QString("%1行标签需要高度%2毫米,A4纸只有297毫米").arg(sheet.rows).arg(height);
    return {};
}

SheetLayout a4Layout(const A4Sheet& sheet)
{
    SheetLayout layout;
    layout.page = QSize(twipsOf(kA4Mm.width()), twipsOf(kA4Mm.height()));
    layout.columns = sheet.columns;
    layout.rows = sheet.rows;
    layout.left = twipsOf(sheet.left);
    layout.top = twipsOf(sheet.top);
    layout.columnGap = twipsOf(sheet.columnGap);
    layout.rowGap = twipsOf(sheet.rowGap);
    return layout;
}

}  // namespace bexil::labels
