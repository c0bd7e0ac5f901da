#pragma once

#include "sheets/workbook_writer.h"

namespace bexil::sheets {

class SharedStringTable;
class ZipWriter;

// Writes `sheet` as the entry xl/worksheets/sheet<number>.xml: the heading row and the
// data rows (checked as forEachSheetRow checks them) with their texts in `strings`,
// the columns fitted to their content. The rows are deflated into a temporary file in
// `folder` as they come and the entry assembled from it once the widths are known.
// Errors name `shownPath`.
void writeSheetPart(ZipWriter& zip, SharedStringTable& strings, const SheetTable& sheet, int number,
                    const QString& folder, const QString& shownPath);

}  // namespace bexil::sheets
