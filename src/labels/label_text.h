#pragma once

#include <QString>

namespace bexil::labels {

// The display width of a text: 2 for every character that is double-byte in GBK
// (every Chinese character), 1 for any other; 0 for the empty text.
int AnsiWidth(const QString& text);
// "0" + the digits of n below 10, the digits alone otherwise: 5 -> "05", 10 -> "10".
QString TwoDigits(int n);

}  // namespace bexil::labels
