#pragma once

#include "sheets/workbook_writer.h"

namespace bexil::sheets {

// Writes the sheets (checked with checkSheets before) as an .xlsx workbook at `file`,
// its temporary parts in the same folder; errors name `shownPath`.
void writeXlsxFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets);

}  // namespace bexil::sheets
