#include "stats/period_log.h"

#include <algorithm>
#include <numeric>

#include "stats/detail_tmp.h"

namespace bexil::stats {

namespace {
constexpr qint64 kReservedRows = qint64(1) << 24;
}  // namespace

PeriodLog::PeriodLog(data::Database& db, const QDate& from, const QDate& to) : db_(db)
{
    // Each row's group as it is read, and its id (a log of fewer than 2^31 rows).
    std::vector<qint32> rowGroups;
    std::vector<qint64> rowIds;
    // Room for as many rows as the log's ids span (up to a bound): memory the rows do not
    // fill is never touched, and the buffers are not copied as they grow. (The engine finds
    // a max or a min at once, both of one query only by reading the table.)
    const qint64 span = db.scalar(QStringLiteral("select max(id) from detail")).toLongLong()
        - db.scalar(QStringLiteral("select min(id) from detail")).toLongLong() + 1;
    rowGroups.reserve(size_t(std::clamp<qint64>(span, 0, kReservedRows)));
    rowIds.reserve(rowGroups.capacity());
    data::QueryCursor rows = db.openCursor(
        QStringLiteral("select 识别代码, 打印数量, id from detail where ") + periodCondition(), periodValues(from, to));
    groups_ = groupPrintLog(rows, [&](const data::RawValues& row, qsizetype group) {
        rowGroups.push_back(qint32(group));
        rowIds.push_back(row.at(2).integer);
    });
    // The groups in report order, and the place of each of them in it.
    std::vector<qsizetype> order(groups_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return codeBefore(groups_[a], groups_[b]); });
    std::vector<qint32> placeOf(groups_.size());
    QList<PrintGroup> sorted;
    sorted.reserve(groups_.size());
    starts_.assign(groups_.size() + 1, 0);
    for (qsizetype place = 0; place < qsizetype(order.size()); ++place) {
        placeOf[order[place]] = qint32(place);
        sorted.append(groups_[order[place]]);
        starts_[place + 1] = starts_[place] + sorted.last().rows;
    }
    groups_ = std::move(sorted);
    // Each row's place in report order (its group's next place: a group's rows stay in log
    // order), and the ids moved there in place, each swap putting one where it belongs.
    std::vector<qsizetype> next(starts_.begin(), starts_.end() - 1);
    std::vector<qint32>& places = rowGroups;
    for (qint32& p : places)
        p = qint32(next[placeOf[p]]++);
    for (qint32 i = 0; i < qint32(places.size()); ++i)
        while (places[i] != i) {
            const qint32 to = places[i];
            std::swap(rowIds[i], rowIds[to]);
            std::swap(places[i], places[to]);
        }
    ids_ = std::move(rowIds);
}

QList<report::Record> PeriodLog::read(int group, qsizetype first, qsizetype count) const
{
    QList<report::Record> out;
    if (group < 0 || group >= groups_.size() || first < 0 || count <= 0)
        return out;
    const qsizetype begin = starts_[group] + first;
    const qsizetype end = std::min(begin + count, starts_[group + 1]);
    const QVariant& code = groups_[group].code;
    // A statement's values are limited: a long range is read in parts.
    constexpr qsizetype kPart = 500;
    for (qsizetype from = begin; from < end; from += kPart) {
        const qsizetype n = std::min(kPart, end - from);
        data::Values ids;
        ids.reserve(n);
        for (qsizetype i = from; i < from + n; ++i)
            ids << ids_[i];
        QStringList marks(n, QStringLiteral("?"));
        const data::Rows rows = db_.query(
            QStringLiteral("select 标签格式, 打印数量 from detail where id in (%1) order by id").arg(marks.join(',')),
            ids);
        for (const data::Values& row : rows.rows)
            out.append(report::Record{{QStringLiteral("识别代码"), code},
                                      {QStringLiteral("标签格式"), row.value(0)},
                                      {QStringLiteral("打印数量"), row.value(1)}});
    }
    return out;
}

}  // namespace bexil::stats
