#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "data/database.h"

namespace bexil::stats {

// One log row of a group: the label format and the quantity printed.
struct PrintLine {
    QString format;
    QVariant quantity;
};

// All log rows of one user code and their total.
struct PrintGroup {
    QString code;
    QVariant qty;  // integer while every quantity is whole, else real
    QList<PrintLine> lines;
};

// Groups rows with the columns 识别代码, 标签格式, 打印数量, read one at a time: one group
// per user code, in the order the codes first appear, lines in row order.
QList<PrintGroup> groupPrintLog(data::QueryCursor& rows);

// The period's log rows from ttprn, grouped, codes in ascending order, lines in log order.
QList<PrintGroup> readPrintGroups(data::Database& db);

}  // namespace bexil::stats
