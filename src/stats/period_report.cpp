/*
 * Picks by the database's dialect how a period's groups and the source of their rows are got. The
 * branches leave different members empty: beforeEveryPage is set just where the server copies,
 * copy just where it does not, so a caller tests both.
 */
#include "stats/period_report.h"

#include "stats/period_log.h"
#include "stats/period_rows.h"

namespace bexil::stats {

PeriodReport readPeriodReport(data::Database& db, const QDate& from, const QDate& to)
{
    PeriodReport out;
    if (db.dialect().copiesPeriodAtOnce) {
        out.groups = copyAndGroupOnServer(db, from, to);
        QList<QVariant> codes;
        codes.reserve(out.groups.size());
        // Kept in the groups' order, since PeriodRows::read finds a code by its group's index.
        for (const PrintGroup& g : out.groups)
            codes.append(g.code);
        auto rows = std::make_shared<PeriodRows>(db, std::move(codes));
        out.beforeEveryPage = [rows] { rows->indexForEveryPage(); };
        out.rows = std::move(rows);
        return out;
    }
    // Emptied first: the last period's copy is not held beside this one's ids.
    out.copy = std::make_unique<PeriodCopy>(db, from, to);
    auto log = std::make_shared<PeriodLog>(db, from, to);
    out.groups = log->groups();
    out.rows = std::move(log);
    return out;
}

}  // namespace bexil::stats
