#include "stats/detail_tmp.h"

#include "data/schema.h"
#include "stats/period_copy.h"

namespace bexil::stats {

// Pending rows (job id below zero) wait for the spooler's word and are not counted.
QString periodCondition() { return QStringLiteral("打印日期 between ? and ? and (作业号 is null or 作业号 > 0)"); }

data::Values periodValues(const QDate& from, const QDate& to)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    return {from.toString(iso), to.toString(iso)};
}

void FillDetailTmp(data::Database& db, const QDate& from, const QDate& to)
{
    data::Transaction t(db);
    copyPeriod(db, from, to);
    t.commit();
}

void copyPeriod(data::Database& db, const QDate& from, const QDate& to)
{
    if (db.dialect().copiesPeriodAtOnce) {
        // A new table fills quicker than an emptied one (whose deleted rows the server keeps).
        db.execute(QStringLiteral("drop table if exists pg_temp.detailtmp cascade"));
        db.execute(QStringLiteral("create temporary table detailtmp as select * from detail where ")
                       + periodCondition(),
                   periodValues(from, to));
        data::ensureDetailTmp(db);
        return;
    }
    PeriodCopy(db, from, to).finish();
}

}  // namespace bexil::stats
