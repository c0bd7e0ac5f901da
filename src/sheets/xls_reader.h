#pragma once

#include "sheets/workbook_reader.h"

namespace bexil::sheets {

// An .xls (BIFF5 to BIFF8, Excel 95 to 2003) workbook read from its OLE2 container.
std::unique_ptr<WorkbookReader> openXlsWorkbook(const QString& path, const ReadPause& pause = {});

}  // namespace bexil::sheets
