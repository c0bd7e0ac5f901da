#pragma once

#include "sheets/cell_value.h"
#include "sheets/shared_string_store.h"
#include "sheets/xml_scan.h"

namespace bexil::sheets {

// The shared strings of an .xlsx workbook (sharedStrings.xml): each <si>'s text, the
// runs of a rich text joined, phonetic hints left out, escapes decoded. Throws
// WorkbookError naming `path` at the first text longer than a cell holds (kMaxCellText),
// as soon as it has read that much of it.
SharedStringStore readSharedStrings(const XmlSource& source, const QString& path);

// The most bytes of character data, escapes not yet decoded, that a text of a cell can
// take in a worksheet part (an escape "_xHHHH_" is seven bytes for one character).
inline constexpr qsizetype kMaxCellTextBytes = 7 * kMaxCellText;

// Whether a decoded cell text is longer than a cell holds.
inline bool cellTextTooLong(const QString& text) { return text.size() > kMaxCellText; }

}  // namespace bexil::sheets
