#include "stats/export_queries.h"

#include <QHash>
#include <algorithm>

#include "data/schema.h"
#include "stats/detail_tmp.h"
#include "stats/print_groups.h"

namespace bexil::stats {

namespace {

// A name of the summary before another: none first, then in the order of their text.
bool nameBefore(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    return a.toString() < b.toString();
}

// A total counted `times` (once for each equal name of its code), of the total's type.
QVariant timesTotal(const QVariant& total, qsizetype times)
{
    return total.typeId() == QMetaType::LongLong ? QVariant(total.toLongLong() * times)
                                                 : QVariant(total.toDouble() * double(times));
}

// The summary of the file's groups: each code with its names joined after it was summed.
data::Rows summaryOfGroups(data::Database& db, const QList<PrintGroup>& groups)
{
    QHash<QString, QList<QVariant>> namesOfCode;
    for (const data::Values& user :
         db.query(QStringLiteral("select 识别代码, 名称 from company where 识别代码 is not null")).rows)
        namesOfCode[user.value(0).toString()].append(user.value(1));
    data::Rows summary{{QStringLiteral("识别代码"), QStringLiteral("名称"), QStringLiteral("打印日期"),
                        QStringLiteral("打印时间"), QStringLiteral("标签格式"), QStringLiteral("打印数量合计")},
                       {}};
    const QString empty = QStringLiteral("");
    for (const PrintGroup& group : groups) {
        QList<QVariant> names = group.code.isNull() ? QList<QVariant>() : namesOfCode.value(group.code.toString());
        if (names.isEmpty())
            names.append(QVariant());
        std::sort(names.begin(), names.end(), nameBefore);
        for (qsizetype i = 0, same = 1; i < names.size(); i += same) {
            same = 1;
            while (i + same < names.size() && !nameBefore(names[i], names[i + same]))
                ++same;
            summary.rows.append({group.code, names[i], empty, empty, empty, timesTotal(group.qty, same)});
        }
    }
    return summary;
}

const QString kDetailSql = QStringLiteral("select * from ttprn1");

}  // namespace

data::Rows readExportSummary(data::Database& db)
{
    // The rows of ttprn1 grouped by code and name, in the order the embedded file groups
    // them (nulls first) on every back end. Each code's total is taken before the names
    // are joined; a code named twice counts for each of its names, as in the join of every row.
    if (db.dialect().groupsInSql)
        return db.query(QStringLiteral(
            "select t.识别代码 as 识别代码, c.名称 as 名称, '' as 打印日期, '' as 打印时间, '' as 标签格式, "
            "sum(t.打印数量) as 打印数量合计 "
            "from (select 识别代码, sum(打印数量) as 打印数量 from detailtmp group by 识别代码) t "
            "left join company c on c.识别代码 = t.识别代码 group by t.识别代码, c.名称 "
            "order by t.识别代码 is null desc, t.识别代码, c.名称 is null desc, c.名称"));
    // The file sums each code's rows as it reads them (readPrintGroups): a group by would
    // sort the whole period in memory first.
    return summaryOfGroups(db, readPrintGroups(db));
}

data::Rows readExportDetail(data::Database& db) { return db.query(kDetailSql); }
data::QueryCursor openExportDetail(data::Database& db) { return db.openCursor(kDetailSql); }
int countExportDetail(data::Database& db) { return db.scalar(QStringLiteral("select count(*) from ttprn1")).toInt(); }

ExportPeriod openExportPeriod(data::Database& db, const QDate& from, const QDate& to)
{
    ExportPeriod out;
    if (db.dialect().copiesPeriodAtOnce) {
        FillDetailTmp(db, from, to);
        out.summary = readExportSummary(db);
        if (!out.summary.isEmpty()) {
            out.detailRows = countExportDetail(db);
            out.detail = openExportDetail(db);
        }
        return out;
    }
    // No other period is left there to be taken for this one's.
    data::ensureDetailTmp(db);
    db.execute(QStringLiteral("delete from detailtmp"));
    // The log's rows up to its last id now, so that both reads see the same rows.
    const QString rows = QStringLiteral("detail where id <= ? and ") + periodCondition();
    data::Values values{db.scalar(QStringLiteral("select coalesce(max(id), 0) from detail"))};
    values << periodValues(from, to);
    data::QueryCursor sums = db.openCursor(QStringLiteral("select 识别代码, 打印数量 from ") + rows, values);
    QList<PrintGroup> groups = groupPrintLog(sums);
    std::sort(groups.begin(), groups.end(), codeBefore);
    out.summary = summaryOfGroups(db, groups);
    if (out.summary.isEmpty())
        return out;
    for (const PrintGroup& group : groups)
        out.detailRows += int(group.rows);
    out.detail = db.openCursor(data::periodDetailSql(QStringLiteral("(select * from ") + rows + QStringLiteral(")"))
                                   + " order by t.id",
                               values);
    return out;
}

QString proposedExportFileName(const QString& startText, const QString& endText)
{
    QString name =
        QStringLiteral("打印区间统计(") + startText + QStringLiteral("_") + endText + QStringLiteral(").xls");
    return name.remove(QLatin1Char('/'));
}

}  // namespace bexil::stats
