#pragma once

#include <QString>

namespace bexil::printers {

// Field n (counted from 1) of a delimited text. Field 1 ends at the first delimiter
// found from the second character on, so a delimiter in the first place is not seen;
// a field beyond the last delimiter is "".
QString FieldAt(const QString& text, const QString& delimiter, int n);

}  // namespace bexil::printers
