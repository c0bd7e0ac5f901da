#pragma once

#include <QDate>
#include <QList>
#include <functional>
#include <memory>

#include "data/database.h"
#include "report/report_data.h"
#include "stats/period_copy.h"
#include "stats/print_groups.h"

namespace bexil::stats {

// What the report of a period reads: its groups and where their rows come from.
struct PeriodReport {
    QList<PrintGroup> groups;
    std::shared_ptr<report::RowSource> rows;
    // Readies the rows for reading every page in turn (printing); may be empty.
    std::function<void()> beforeEveryPage;
    // The encrypted file's copy of the period into detailtmp, still to be made (null on a server).
    std::unique_ptr<PeriodCopy> copy;
};

// A server copies the period into detailtmp and sums the groups from the log beside it;
// a page's rows are read from detailtmp. The encrypted file groups the log itself and reads
// a page's rows by their ids, so that the copy (which detailtmp keeps after the command) can
// wait. Throws data::DatabaseError.
PeriodReport readPeriodReport(data::Database& db, const QDate& from, const QDate& to);

}  // namespace bexil::stats
