#pragma once

#include "imports/row_import.h"

namespace bexil::imports {

// Adds a 打印数据 row for each data row of the active sheet: columns A to K as trimmed
// texts (货号, 品名, 类, 种, 品, 产地, 规格, 单位, 材质, 零售价, 降价原因), column L
// as the quantity (its leading number, 0 when there is none). A row without an item
// number is skipped with the notice "无商品货号，忽略！".
ImportOutcome ImportPrintData(data::Database& db, const sheets::WorkbookReader& sheet,
                              const ImportCallbacks& callbacks);

}  // namespace bexil::imports
