#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "data/database.h"

namespace bexil::stats {

// One row per user of the period: code, name, three empty columns, the total.
data::Rows readExportSummary(data::Database& db);
// Every log row of the period with the user's name (all columns of ttprn1).
data::Rows readExportDetail(data::Database& db);
// The same rows read one at a time, and how many there are.
data::QueryCursor openExportDetail(data::Database& db);
int countExportDetail(data::Database& db);

// What the export writes of a period: the summary, how many detail rows there are and,
// when the summary has rows, the detail read one at a time.
struct ExportPeriod {
    data::Rows summary;
    int detailRows = 0;
    std::optional<data::QueryCursor> detail;
};
// A server copies the period into detailtmp and reads it there, as above. The encrypted
// file reads the period straight from the log, once for the summary and once, in log
// order, for the detail, so that it is never whole in memory; rows stored meanwhile are in
// neither, and detailtmp is emptied. Throws data::DatabaseError.
ExportPeriod openExportPeriod(data::Database& db, const QDate& from, const QDate& to);

// "打印区间统计(" + start + "_" + end + ").xls" with every "/" removed.
QString proposedExportFileName(const QString& startText, const QString& endText);

}  // namespace bexil::stats
