#include "stats/detail_tmp.h"

#include "data/database.h"
#include "data/schema.h"

namespace bexil::stats {

void FillDetailTmp(data::Database& db, const QDate& from, const QDate& to)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    data::Transaction t(db);
    const QVariant exists =
        db.scalar(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = 'detailtmp'"));
    if (exists.toInt() == 0)
        db.execute(data::detailTmpColumnsSql());
    db.execute(QStringLiteral("delete from detailtmp"));
    // Pending rows (job id below zero) wait for the spooler's word and are not counted.
    db.execute(QStringLiteral("insert into detailtmp (id, 识别代码, 标签格式, 打印日期, 打印时间, 打印数量, 作业号) "
                              "select id, 识别代码, 标签格式, 打印日期, 打印时间, 打印数量, 作业号 from detail "
                              "where 打印日期 between ? and ? and (作业号 is null or 作业号 > 0)"),
               {from.toString(iso), to.toString(iso)});
    t.commit();
}

}  // namespace bexil::stats
