#include "stats/print_groups.h"

#include <QHash>
#include <algorithm>

namespace bexil::stats {

namespace {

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
    // Per group its whole quantities and its others apart: the total stays an integer while
    // every quantity is one.
    struct Sum {
        qint64 whole = 0;
        double real = 0;
        bool anyReal = false;
    };
    QList<PrintGroup> groups;
    QList<Sum> sums;
    QHash<QString, qsizetype> byCode;
    qsizetype withoutCode = -1;
    data::Values row;
    while (rows.next(row)) {
        const QVariant& key = row.at(code);
        qsizetype at = withoutCode;
        if (!key.isNull()) {
            auto it = byCode.constFind(key.toString());
            at = it == byCode.cend() ? -1 : *it;
        }
        if (at < 0) {
            at = groups.size();
            groups.append(PrintGroup{key.isNull() ? QVariant() : QVariant(key.toString()), QVariant(), 0});
            sums.append(Sum{});
            if (key.isNull())
                withoutCode = at;
            else
                byCode.insert(key.toString(), at);
        }
        ++groups[at].rows;
        const QVariant& q = row.at(quantity);
        Sum& sum = sums[at];
        if (q.typeId() == QMetaType::LongLong) {
            sum.whole += q.toLongLong();
        } else if (!q.isNull()) {
            sum.real += q.toDouble();
            sum.anyReal = true;
        }
    }
    for (qsizetype i = 0; i < groups.size(); ++i)
        groups[i].qty = sums[i].anyReal ? QVariant(double(sums[i].whole) + sums[i].real) : QVariant(sums[i].whole);
    return groups;
}

QList<PrintGroup> readPrintGroups(data::Database& db)
{
    QList<PrintGroup> groups;
    if (db.dialect().groupsInSql) {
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
