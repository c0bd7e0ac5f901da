/*
 * Reads numbers out of free text and writes numbers back as plain decimals. Rounding a text to a
 * whole number uses the same parser, so text without a leading number counts as 0 there too.
 */
#include "data/numbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace bexil::data {

double leadingNumber(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // The exponent counts only when a digit follows it: "1e3x" gives 1000, while "12e" or "12e+"
    // stops before the e and gives 12.
    qsizetype end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && text[j].unicode() < 128 && text[j].isDigit()) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(QStringView(text).mid(start, end - start), &ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return v;
}

qint64 roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    // The largest qint64 becomes 2^63 as a double, one past what fits, so equality must clamp too;
    // converting it would be undefined.
    if (r >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (r <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(r);
}

qint64 leadingWholeNumber(const QString& text) { return roundHalfEven(leadingNumber(text)); }

QString formatNumber(double value)
{
    // Negative zero also compares equal to 0 and so prints without a sign.
    if (value == 0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (!s.contains('e'))
        return s;
    // Plain decimal form for very large or small values.
    s = QString::number(value, 'f', 15);
    // Fixed form pads to 15 decimals: 0.00001 arrives as 0.000010000000000 and is cut back to
    // 0.00001.
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    return s;
}

}  // namespace bexil::data
