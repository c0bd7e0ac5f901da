#pragma once

#include "imports/row_import.h"

namespace bexil::imports {

// Adds a 打印数据 row for each data row of the active sheet, each field from its sheet
// column (data::kRecordFields: A to K the texts 货号 to 降价原因, trimmed; L the quantity,
// its leading number, 0 when there is none). A row without an item number is skipped
// with the notice "无商品货号，忽略！".
ImportOutcome ImportPrintData(data::Database& db, const sheets::WorkbookReader& sheet,
                              const ImportCallbacks& callbacks);

}  // namespace bexil::imports
