#include "stats/export_queries.h"

namespace bexil::stats {

data::Rows readExportSummary(data::Database& db)
{
    // In the order the embedded file groups them (nulls first) on every back end.
    return db.query(QStringLiteral(
        "select 识别代码,名称,'' as 打印日期,'' as 打印时间,'' as 标签格式,sum(打印数量) as 打印数量合计 "
        "from ttprn1 group by 识别代码,名称 "
        "order by 识别代码 is null desc, 识别代码, 名称 is null desc, 名称"));
}

namespace {
const QString kDetailSql = QStringLiteral("select * from ttprn1");
}  // namespace

data::Rows readExportDetail(data::Database& db) { return db.query(kDetailSql); }
data::QueryCursor openExportDetail(data::Database& db) { return db.openCursor(kDetailSql); }
int countExportDetail(data::Database& db) { return db.scalar(QStringLiteral("select count(*) from ttprn1")).toInt(); }

QString proposedExportFileName(const QString& startText, const QString& endText)
{
    QString name = QStringLiteral("打印区间统计(") + startText + QStringLiteral("_") + endText + QStringLiteral(").xls");
    return name.remove(QLatin1Char('/'));
}

}  // namespace bexil::stats
