#pragma once

#include "sheets/workbook_reader.h"

namespace bexil::sheets {

// An .xls (BIFF2 to BIFF8) workbook read with libfreexl.
std::unique_ptr<WorkbookReader> openXlsWorkbook(const QString& path);

}  // namespace bexil::sheets
