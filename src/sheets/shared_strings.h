#pragma once

#include "sheets/xml_scan.h"

#include <QStringList>

namespace bexil::sheets {

// The shared strings of an .xlsx workbook (sharedStrings.xml): each <si>'s text, the
// runs of a rich text joined, phonetic hints left out, escapes decoded.
QStringList readSharedStrings(const XmlSource& source, const QString& path);

}  // namespace bexil::sheets
