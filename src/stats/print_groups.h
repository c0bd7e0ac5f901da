#pragma once

#include <QDate>
#include <QList>
#include <QVariant>
#include <functional>

#include "data/database.h"

namespace bexil::stats {

// The log rows of one user code: the code (null for rows without one), their total and
// how many there are. The rows themselves stay in the period table.
struct PrintGroup {
    QVariant code;
    QVariant qty;  // integer while every quantity is whole, else real
    qsizetype rows = 0;
};

// Groups rows with the columns 识别代码 and 打印数量, read one at a time: one group per
// user code, in the order the codes first appear. `eachRow`, when given, gets every row
// with the index of its group.
QList<PrintGroup> groupPrintLog(data::QueryCursor& rows,
                                const std::function<void(const data::RawValues& row, qsizetype group)>& eachRow = {});

// Whether group a's code comes before b's in the report (rows without a code first).
bool codeBefore(const PrintGroup& a, const PrintGroup& b);

// The period's groups of detailtmp, codes in ascending order (rows without a code first).
// A server groups them where they are; the encrypted file's are grouped as they are read.
QList<PrintGroup> readPrintGroups(data::Database& db);

// On a server: the period from `from` to `to` copied into detailtmp (as FillDetailTmp) and
// its groups, as readPrintGroups, summed from the log itself (where the server sums in
// parallel), both of one snapshot of the log: rows that other workstations store meanwhile
// are in neither. Throws data::DatabaseError.
QList<PrintGroup> copyAndGroupOnServer(data::Database& db, const QDate& from, const QDate& to);

}  // namespace bexil::stats
