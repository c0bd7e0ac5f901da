#include "stats/period_copy.h"

#include <algorithm>

#include "data/schema.h"
#include "stats/detail_tmp.h"

namespace bexil::stats {

namespace {
// Log ids a part spans: some tens of milliseconds of copying.
constexpr qint64 kPartIds = 32'768;
}  // namespace

PeriodCopy::PeriodCopy(data::Database& db, const QDate& from, const QDate& to) : db_(db), from_(from), to_(to)
{
    const QString columns = data::logColumnNames(db).join(QStringLiteral(", "));
    insert_ = QStringLiteral("insert into detailtmp (%1) select %1 from detail where id > ? and id <= ? and %2")
                  .arg(columns, periodCondition());
    data::ensureDetailTmp(db);
    // The index a printing made of the last period goes first: kept, every row copied would go into it.
    db.execute(QStringLiteral("drop index if exists temp.detailtmp_order"));
    db.execute(QStringLiteral("delete from detailtmp"));
    done_ = db.scalar(QStringLiteral("select coalesce(min(id), 1) - 1 from detail")).toLongLong();
    last_ = db.scalar(QStringLiteral("select coalesce(max(id), 0) from detail")).toLongLong();
}

void PeriodCopy::copyUpTo(qint64 upTo)
{
    data::Values values{done_, upTo};
    values << periodValues(from_, to_);
    db_.execute(insert_, values);
    done_ = upTo;
}

bool PeriodCopy::copyPart()
{
    if (failed_ || done_ >= last_)
        return false;
    try {
        copyUpTo(std::min(last_, done_ + kPartIds));
    } catch (const data::DatabaseError& e) {
        failed_ = e;
        return false;
    }
    return done_ < last_;
}

void PeriodCopy::finish()
{
    if (failed_)
        throw *failed_;
    if (done_ < last_)
        copyUpTo(last_);
}

}  // namespace bexil::stats
