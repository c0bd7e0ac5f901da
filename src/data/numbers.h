#pragma once

#include <QString>

namespace bexil::data {

// The leading number of a text: optional spaces, sign, digits, decimal point,
// exponent; 0 when the text does not start with a number.
double leadingNumber(const QString& text);
// A whole number, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
qint64 roundHalfEven(double value);
// The leading number of a text rounded half to even.
qint64 leadingWholeNumber(const QString& text);
// The shortest plain decimal form with up to 15 significant digits: 12.50 -> "12.5", 3 -> "3".
QString formatNumber(double value);

}  // namespace bexil::data
