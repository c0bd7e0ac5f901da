/*
 * Serves slices of a group's rows by seeking to a remembered row id and skipping on from there.
 * Each read that finds rows remembers its last one, so paging forward skips a single row however
 * deep the page lies.
 */
#include "stats/period_rows.h"

#include <limits>

namespace bexil::stats {

PeriodRows::PeriodRows(data::Database& db, QList<QVariant> codes) : db_(db), codes_(std::move(codes)) {}

QList<report::Record> PeriodRows::read(int group, qsizetype first, qsizetype count) const
{
    QList<report::Record> out;
    if (group < 0 || group >= codes_.size() || first < 0 || count <= 0)
        return out;
    const QVariant& code = codes_[group];
    // From the nearest row read before: its id, and how many rows after it to pass.
    qsizetype from = 0;
    // The least id lets every row of the group through, so the offset then counts from its start.
    qint64 id = std::numeric_limits<qint64>::min();
    const QMap<qsizetype, qint64>& known = ids_[group];
    // The step back from upperBound gives the nearest known place at or before first. After a read
    // of rows 0 to 39, first = 40 finds 39 and the offset is 1.
    auto after = known.upperBound(first);
    if (after != known.cbegin()) {
        --after;
        from = after.key();
        id = after.value();
    }
    // In SQL "= null" matches no row, so a null code needs its own condition and binds no value.
    const QString where = code.isNull() ? QStringLiteral("识别代码 is null") : QStringLiteral("识别代码 = ?");
    data::Values params;
    if (!code.isNull())
        params << code;
    params << id << qint64(count) << qint64(first - from);
    const data::Rows rows =
        db_.query(QStringLiteral("select id, 标签格式, 打印数量 from detailtmp where %1 and id >= ? "
                                 "order by id limit ? offset ?")
                      .arg(where),
                  params);
    out.reserve(rows.size());
    for (const data::Values& row : rows.rows)
        out.append(report::Record{{QStringLiteral("识别代码"), code},
                                  {QStringLiteral("标签格式"), row.value(1)},
                                  {QStringLiteral("打印数量"), row.value(2)}});
    // A read past the end finds no row and leaves nothing to remember.
    if (!rows.isEmpty())
        ids_[group].insert(first + rows.size() - 1, rows.rows.constLast().value(0).toLongLong());
    return out;
}

void PeriodRows::indexForEveryPage()
{
    db_.execute(QStringLiteral("create index if not exists ") + db_.dialect().sessionSchema
                + "detailtmp_order on detailtmp (识别代码, id)");
}

}  // namespace bexil::stats
