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

// Rows handed over one at a time: the columns, how many rows there are, the next row
// (false after the last).
struct ExportRows {
    QStringList columns;
    int count = 0;
    std::function<bool(data::Values& row)> next;
};
// The same with rsErr read as it is written, so that its rows are never whole in
// memory; a failure of the database while it is read is shown as the file's are.
bool SaveAsExcel(const ExportRows& rsErr, const data::Rows& rsErr1, const QString& sFileName, const QString& sSheet,
                 const QString& sSheet1, bool sOpen, const QString& title, const ExportProgress& progress = {});

}  // namespace bexil::stats
