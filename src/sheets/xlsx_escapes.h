#pragma once

#include <QString>
#include <string>

namespace bexil::sheets {

// Decodes the escapes of .xlsx texts: "_xHHHH_" stands for the UTF-16 code unit
// HHHH (hexadecimal), so "_x000D_" is a carriage return and "_x005F_" a "_".
QString decodeXlsxEscapes(const QString& text);

// Appends `text` as UTF-8 XML character data that decodeXlsxEscapes turns back into it:
// & < > " as entities; the code units XML cannot hold (control characters but tab and
// line feed, carriage returns, unpaired surrogates, U+FFFE and U+FFFF) as _xHHHH_; and
// a "_" that would read as the start of such an escape as _x005F_.
void appendXlsxText(std::string& out, QStringView text);

}  // namespace bexil::sheets
