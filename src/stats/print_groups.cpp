#include "stats/print_groups.h"

#include <QHash>
#include <QSet>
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

}  // namespace

QList<PrintGroup> groupPrintLog(data::QueryCursor& rows)
{
    const QStringList& columns = rows.columns();
    const int code = int(columns.indexOf(QStringLiteral("识别代码")));
    const int format = int(columns.indexOf(QStringLiteral("标签格式")));
    const int quantity = int(columns.indexOf(QStringLiteral("打印数量")));
    QList<PrintGroup> groups;
    QHash<QString, qsizetype> byCode;
    QSet<QString> formats;  // a long log names a few formats: one string each
    data::Values row;
    while (rows.next(row)) {
        const QString key = row.value(code).toString();
        auto it = byCode.find(key);
        if (it == byCode.end()) {
            it = byCode.insert(key, groups.size());
            groups.append(PrintGroup{key, QVariant(qint64(0)), {}});
        }
        PrintGroup& g = groups[*it];
        const QVariant q = row.value(quantity);
        g.lines.append(PrintLine{*formats.insert(row.value(format).toString()), q});
        g.qty = add(g.qty, q);
    }
    return groups;
}

QList<PrintGroup> readPrintGroups(data::Database& db)
{
    // Rows come in log order, one at a time; only the groups are sorted.
    data::QueryCursor rows = db.openCursor(QStringLiteral("select 识别代码, 标签格式, 打印数量 from ttprn"));
    QList<PrintGroup> groups = groupPrintLog(rows);
    std::sort(groups.begin(), groups.end(), [](const PrintGroup& a, const PrintGroup& b) { return a.code < b.code; });
    return groups;
}

}  // namespace bexil::stats
