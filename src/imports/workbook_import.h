#pragma once

#include <QString>
#include <functional>

#include "imports/row_import.h"

namespace bexil::imports {

using Importer = std::function<ImportOutcome(data::Database&, const sheets::WorkbookReader&, const ImportCallbacks&)>;

// One import of the workbook at `path` as the commands run it: opens the workbook
// (read only, the file is never changed), runs the importer and reports through the
// notices headed by the path: each skipped row, "数据格式有误，请检查！" when the
// workbook could not be read or a row not stored, then "导入完毕！" in every case.
// `pumpEvents`, when given, runs at least every `progressIntervalMs` while the workbook
// is read, however long a stretch of it gives no row (the window repaints meanwhile).
ImportOutcome ImportWorkbookFile(const QString& path, Importer importer, data::Database& db,
                                 const std::function<void(int percent)>& progress,
                                 int progressIntervalMs = kProgressIntervalMs,
                                 const std::function<void()>& pumpEvents = {});

}  // namespace bexil::imports
