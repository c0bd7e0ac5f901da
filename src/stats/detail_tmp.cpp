#include "stats/detail_tmp.h"

#include "data/database.h"
#include "data/schema.h"

namespace bexil::stats {

void FillDetailTmp(data::Database& db, const QDate& from, const QDate& to)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    const QString columns = data::logColumnNames(db).join(QStringLiteral(", "));
    data::Transaction t(db);
    data::ensureDetailTmp(db);
    // The index a printing made of the last period goes first: kept, every row copied would go into it.
    db.execute(QStringLiteral("drop index if exists ") + db.dialect().sessionSchema + "detailtmp_order");
    db.execute(QStringLiteral("delete from detailtmp"));
    // Pending rows (job id below zero) wait for the spooler's word and are not counted.
    db.execute(QStringLiteral("insert into detailtmp (%1) select %1 from detail "
                              "where 打印日期 between ? and ? and (作业号 is null or 作业号 > 0)")
                   .arg(columns),
               {from.toString(iso), to.toString(iso)});
    t.commit();
}

}  // namespace bexil::stats
