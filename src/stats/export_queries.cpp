#include "stats/export_queries.h"

namespace bexil::stats {

data::Rows readExportSummary(data::Database& db)
{
    // The rows of ttprn1 grouped by code and name, in the order the embedded file groups
    // them (nulls first) on every back end. Each code's total is taken before the names
    // are joined (one sort of the codes instead of the joined rows); a code named twice
    // counts for each of its names, as in the join of every row.
    return db.query(
        QStringLiteral("select t.识别代码 as 识别代码, c.名称 as 名称, '' as 打印日期, '' as 打印时间, '' as 标签格式, "
                       "sum(t.打印数量) as 打印数量合计 "
                       "from (select 识别代码, sum(打印数量) as 打印数量 from detailtmp group by 识别代码) t "
                       "left join company c on c.识别代码 = t.识别代码 group by t.识别代码, c.名称 "
                       "order by t.识别代码 is null desc, t.识别代码, c.名称 is null desc, c.名称"));
}

namespace {
const QString kDetailSql = QStringLiteral("select * from ttprn1");
}  // namespace

data::Rows readExportDetail(data::Database& db) { return db.query(kDetailSql); }
data::QueryCursor openExportDetail(data::Database& db) { return db.openCursor(kDetailSql); }
int countExportDetail(data::Database& db) { return db.scalar(QStringLiteral("select count(*) from ttprn1")).toInt(); }

QString proposedExportFileName(const QString& startText, const QString& endText)
{
    QString name =
        QStringLiteral("打印区间统计(") + startText + QStringLiteral("_") + endText + QStringLiteral(").xls");
    return name.remove(QLatin1Char('/'));
}

}  // namespace bexil::stats
