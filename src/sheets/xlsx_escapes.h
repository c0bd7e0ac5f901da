#pragma once

#include <QString>

namespace bexil::sheets {

// Decodes the escapes of .xlsx texts: "_xHHHH_" stands for the UTF-16 code unit
// HHHH (hexadecimal), so "_x000D_" is a carriage return and "_x005F_" a "_".
QString decodeXlsxEscapes(const QString& text);

}  // namespace bexil::sheets
