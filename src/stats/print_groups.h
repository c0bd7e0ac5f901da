#pragma once

#include <QList>
#include <QVariant>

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
// user code, in the order the codes first appear.
QList<PrintGroup> groupPrintLog(data::QueryCursor& rows);

// The period's groups of detailtmp, codes in ascending order (rows without a code first).
// A server groups them where they are; the encrypted file's are grouped as they are read.
QList<PrintGroup> readPrintGroups(data::Database& db);

}  // namespace bexil::stats
