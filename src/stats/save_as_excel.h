#pragma once

#include <QString>
#include <functional>

#include "data/database.h"

namespace bexil::stats {

// Called with the share of the first sheet's records written, 0 to 100.
using ExportProgress = std::function<void(int percent)>;

// Writes two result sets into a new workbook, in the format the name's extension asks
// for (.xlsx, otherwise .xls): rsErr1 on the first tab named sSheet1, rsErr on the
// second named sSheet; row 1 the column names (bold, sky blue, framed), then the
// values, 打印日期 and 打印时间 as date and time cells; columns fitted. sOpen opens
// the saved file with the desktop's handler.
// A failure shows "未知错误！ " + CR LF CR LF + number + ":" + description + " " as a
// warning message box titled `title`, leaves nothing at sFileName and returns false.
bool SaveAsExcel(const data::Rows& rsErr, const data::Rows& rsErr1, const QString& sFileName, const QString& sSheet,
                 const QString& sSheet1, bool sOpen, const QString& title, const ExportProgress& progress = {});

}  // namespace bexil::stats
