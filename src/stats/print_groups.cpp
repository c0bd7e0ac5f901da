/*
 * Collects print log rows into one group per user code, with a running total and a compact list of
 * lines. groupPrintLog() reads the cursor once and passes each row to PrintLines::append(), which
 * stores repeated lines as indexes; readPrintGroups() supplies the rows and sorts the result.
 */
#include "stats/print_groups.h"

#include <QHash>
#include <algorithm>

namespace bexil::stats {

namespace {

// A null value leaves the sum as it is. Two LongLong values stay whole, 3 + 2 = 5; anything else
// makes the sum real, 5 + 0.5 = 5.5, and it stays real from then on.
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

bool PrintLine::operator==(const PrintLine& other) const
{
    // QVariant compares an integer 1 and a real 1.0 as equal; the type check keeps them as
    // separate lines.
    return format == other.format && quantity.typeId() == other.quantity.typeId() && quantity == other.quantity;
}

size_t qHash(const PrintLine& line, size_t seed)
{
    // Hashes the quantity by its type, in step with operator==, so that equal lines get equal
    // hashes.
    const QVariant& q = line.quantity;
    switch (q.typeId()) {
    case QMetaType::LongLong: return qHashMulti(seed, line.format, q.toLongLong());
    case QMetaType::Double: return qHashMulti(seed, line.format, q.toDouble());
    default: return qHashMulti(seed, line.format, q.typeId(), q.toString());
    }
}

void PrintLines::append(const PrintLine& line)
{
    auto it = indexOf_.constFind(line);
    if (it == indexOf_.cend()) {
        // The size before the append is the index of the new line. Lines A, B, A give distinct A,
        // B and order 0, 1, 0.
        it = indexOf_.insert(line, quint32(distinct_.size()));
        distinct_.append(line);
    }
    order_.append(*it);
}

QList<PrintGroup> groupPrintLog(data::QueryCursor& rows)
{
    const QStringList& columns = rows.columns();
    const int code = int(columns.indexOf(QStringLiteral("识别代码")));
    const int format = int(columns.indexOf(QStringLiteral("标签格式")));
    const int quantity = int(columns.indexOf(QStringLiteral("打印数量")));
    QList<PrintGroup> groups;
    // Holds positions, not pointers, because the list of groups may move as it grows.
    QHash<QString, qsizetype> byCode;
    data::Values row;
    while (rows.next(row)) {
        // A null code becomes an empty string and shares its group with empty codes.
        const QString key = row.value(code).toString();
        auto it = byCode.find(key);
        if (it == byCode.end()) {
            it = byCode.insert(key, groups.size());
            // The zero is a qint64 so that add() can keep the total whole.
            groups.append(PrintGroup{key, QVariant(qint64(0)), {}});
        }
        PrintGroup& g = groups[*it];
        const QVariant q = row.value(quantity);
        g.lines.append(PrintLine{row.value(format).toString(), q});
        g.qty = add(g.qty, q);
    }
    return groups;
}

QList<PrintGroup> readPrintGroups(data::Database& db)
{
    // Rows come in log order, one at a time; only the groups are sorted.
    data::QueryCursor rows = db.openCursor(QStringLiteral("select 识别代码, 标签格式, 打印数量 from ttprn"));
    QList<PrintGroup> groups = groupPrintLog(rows);
    // Each code occurs once, so no ties arise and an unstable sort is enough.
    std::sort(groups.begin(), groups.end(), [](const PrintGroup& a, const PrintGroup& b) { return a.code < b.code; });
    return groups;
}

}  // namespace bexil::stats
