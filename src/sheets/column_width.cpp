/*
 * Works out how wide a column must be for its heading and values. ColumnWidths keeps the widest
 * unpadded width of each column, and fitted() pads a copy, so rows may still be added afterwards.
 * The shortcuts in cellWidthUnits() must agree with CellValue::text(): a change of format there
 * has to be followed here.
 */
#include "sheets/column_width.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace bexil::sheets {
namespace {

bool isWide(char32_t c)
{
    // The halfwidth forms from U+FF61 on are left out and count 1.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Whole numbers below 10^15 print as their digits (with a minus sign); others need their text.
int integerDigits(double number)
{
    // Zero is turned away because the loop below would count no digits for it; NaN and infinity
    // fail this test too.
    if (number == 0 || number != std::floor(number) || std::abs(number) >= 1e15)
        return -1;
    int digits = number < 0 ? 1 : 0;
    // For -120 the sign gives 1, then 120, 12 and 1 add one each: 4.
    for (double n = std::abs(number); n >= 1; n = std::floor(n / 10))
        ++digits;
    return digits;
}

// Serial numbers of the days whose ISO text has ten characters (years 1000 to 9999).
bool isFourDigitYear(double serial)
{
    static const QDate zero(1899, 12, 30);
    static const double first = double(zero.daysTo(QDate(1000, 1, 1)));
    static const double last = double(zero.daysTo(QDate(9999, 12, 31)));
    return serial >= first && serial <= last;
}

double padded(double widestUnits) { return std::min(widestUnits + 2, 255.0); }

}  // namespace

int textWidthUnits(const QString& text)
{
    int units = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined and counted once, so U+20000 has width 2; a lone surrogate
        // counts 1.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        units += isWide(c) ? 2 : 1;
    }
    return units;
}

int cellWidthUnits(const CellValue& value)
{
    switch (value.kind()) {
    case CellValue::Kind::Empty: return 0;
    case CellValue::Kind::Number:
        if (const int digits = integerDigits(value.number()); digits > 0)
            return digits;
        break;
    case CellValue::Kind::Date:
        if (isFourDigitYear(value.number()))
            return 10;  // yyyy-MM-dd
        break;
    case CellValue::Kind::Time:
        if (value.number() >= 0 && value.number() < 1)
            return 8;  // HH:mm:ss
        break;
    case CellValue::Kind::Text: break;
    }
    return textWidthUnits(value.text());
}

double fittedColumnWidth(const QString& heading, const QList<const CellValue*>& values)
{
    // A heading of 20 units counts as 22 and, if no value is wider, gives a width of 24.
    double widest = textWidthUnits(heading) * 1.1;
    for (const CellValue* value : values)
        widest = std::max(widest, double(cellWidthUnits(*value)));
    return padded(widest);
}

ColumnWidths::ColumnWidths(const QStringList& headings)
{
    for (const QString& heading : headings)
        widest_.append(textWidthUnits(heading) * 1.1);
}

void ColumnWidths::add(const QList<CellValue>& row)
{
    // A row longer than the headings adds columns that start at 0; a shorter one leaves the
    // remaining columns as they were.
    if (widest_.size() < row.size())
        widest_.resize(row.size(), 0.0);
    for (qsizetype c = 0; c < row.size(); ++c)
        widest_[c] = std::max(widest_[c], double(cellWidthUnits(row[c])));
}

QList<double> ColumnWidths::fitted() const
{
    QList<double> widths = widest_;
    for (double& w : widths)
        w = padded(w);
    return widths;
}

}  // namespace bexil::sheets
