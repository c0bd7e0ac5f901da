#pragma once

#include <QString>

#include "data/database.h"

namespace bexil::stats {

// One row per user of the period: code, name, three empty columns, the total.
data::Rows readExportSummary(data::Database& db);
// Every log row of the period with the user's name (all columns of ttprn1).
data::Rows readExportDetail(data::Database& db);
// The same rows read one at a time, and how many there are.
data::QueryCursor openExportDetail(data::Database& db);
int countExportDetail(data::Database& db);

// "打印区间统计(" + start + "_" + end + ").xls" with every "/" removed.
QString proposedExportFileName(const QString& startText, const QString& endText);

}  // namespace bexil::stats
