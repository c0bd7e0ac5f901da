#include "stats/print_groups.h"

#include <QHash>
#include <algorithm>

namespace bexil::stats {

namespace {

QVariant add(const QVariant& sum, const QVariant& value)
{
    if (value.isNull())
        return sum;
    const bool whole = sum.typeId() == QMetaType::LongLong && value.typeId() == QMetaType::LongLong;
    if (whole)
        return sum.toLongLong() + value.toLongLong();
    return sum.toDouble() + value.toDouble();
}

bool codeBefore(const PrintGroup& a, const PrintGroup& b)
{
    if (a.code.isNull() || b.code.isNull())
        return a.code.isNull() && !b.code.isNull();
    return a.code.toString() < b.code.toString();
}

}  // namespace

QList<PrintGroup> groupPrintLog(data::QueryCursor& rows)
{
    const QStringList& columns = rows.columns();
    const int code = int(columns.indexOf(QStringLiteral("识别代码")));
    const int quantity = int(columns.indexOf(QStringLiteral("打印数量")));
    QList<PrintGroup> groups;
    QHash<QString, qsizetype> byCode;
    qsizetype withoutCode = -1;
    data::Values row;
    while (rows.next(row)) {
        const QVariant key = row.value(code);
        qsizetype at = key.isNull() ? withoutCode : byCode.value(key.toString(), -1);
        if (at < 0) {
            at = groups.size();
            groups.append(PrintGroup{key.isNull() ? QVariant() : QVariant(key.toString()), QVariant(qint64(0)), 0});
            if (key.isNull())
                withoutCode = at;
            else
                byCode.insert(key.toString(), at);
        }
        PrintGroup& g = groups[at];
        g.qty = add(g.qty, row.value(quantity));
        ++g.rows;
    }
    return groups;
}

QList<PrintGroup> readPrintGroups(data::Database& db)
{
    QList<PrintGroup> groups;
    if (db.isServer()) {
        const data::Rows sums = db.query(
            QStringLiteral("select 识别代码, coalesce(sum(打印数量), 0), count(*) from detailtmp group by 识别代码"));
        for (const data::Values& row : sums.rows)
            groups.append(PrintGroup{row.value(0), row.value(1), row.value(2).toLongLong()});
    } else {
        // The file sorts to group: reading the rows once is quicker.
        data::QueryCursor rows = db.openCursor(QStringLiteral("select 识别代码, 打印数量 from ttprn"));
        groups = groupPrintLog(rows);
    }
    std::sort(groups.begin(), groups.end(), codeBefore);
    return groups;
}

}  // namespace bexil::stats
