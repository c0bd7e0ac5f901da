#pragma once

#include "sheets/workbook_writer.h"

namespace bexil::sheets {

// Writes the sheets as an .xlsx workbook with libxlsxwriter at `file`; errors name `shownPath`.
void writeXlsxFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets);

}  // namespace bexil::sheets
