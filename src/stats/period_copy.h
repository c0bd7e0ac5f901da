#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "data/database.h"

namespace bexil::stats {

// The period copied from the encrypted file's log into detailtmp a part at a time, so that
// the copy can wait until the user interface is idle: detailtmp is emptied at once and holds
// the period, as FillDetailTmp makes it, once every part is copied.
class PeriodCopy {
public:
    // Empties detailtmp (made when missing) for the confirmed rows printed from `from` to
    // `to`. Throws data::DatabaseError.
    PeriodCopy(data::Database& db, const QDate& from, const QDate& to);

    // Copies the next part of the log; false once nothing is left or a part failed.
    bool copyPart();
    // Copies what is left in one statement. Throws the failure of a part before or its own.
    void finish();

private:
    // Copies the rows with ids from after `done_` to `upTo`.
    void copyUpTo(qint64 upTo);

    data::Database& db_;
    QDate from_;
    QDate to_;
    QString insert_;
    qint64 done_ = 0;  // the last log id copied
    qint64 last_ = 0;  // the last log id when the copy began
    std::optional<data::DatabaseError> failed_;
};

}  // namespace bexil::stats
