#pragma once

#include "sheets/workbook_writer.h"

#include <functional>

namespace bexil::sheets {

// Refuses, before anything is written, sheets the format cannot hold: no sheet, an
// invalid or repeated name, and for rows given as a list more rows or columns than
// the format holds or a text over 32,767 characters. Throws WorkbookError.
void checkSheets(const QList<SheetTable>& sheets, WorkbookFormat format, const QString& path);

// Hands the sheet's data rows to `write` in order with their index (0 for the row
// after the headings), from its list or its feed. Rows of a feed are checked as they
// come; past the last row the format holds the feed is read to its end and refused
// with the number of its rows. Throws WorkbookError.
void forEachSheetRow(const SheetTable& sheet, WorkbookFormat format, const QString& path,
                     const std::function<void(qsizetype index, const QList<CellValue>& row)>& write);

}  // namespace bexil::sheets
