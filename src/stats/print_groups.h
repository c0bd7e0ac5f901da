#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "data/database.h"

namespace bexil::stats {

// One log row of a group: the label format and the quantity printed.
struct PrintLine {
    QString format;
    QVariant quantity;

    // The same format and a quantity of the same type and value.
    bool operator==(const PrintLine& other) const;
};
size_t qHash(const PrintLine& line, size_t seed = 0);

// The log rows of a group in log order. A long log repeats a few formats and quantities:
// each distinct line is kept once, and per row the index of its line.
class PrintLines {
public:
    void append(const PrintLine& line);
    qsizetype size() const { return order_.size(); }
    bool isEmpty() const { return order_.isEmpty(); }
    const PrintLine& operator[](qsizetype row) const { return distinct_[order_[row]]; }

    // The distinct lines in the order they first appear, and per row the index of its line.
    const QList<PrintLine>& distinct() const { return distinct_; }
    const QList<quint32>& order() const { return order_; }

private:
    QList<PrintLine> distinct_;
    QList<quint32> order_;
    QHash<PrintLine, quint32> indexOf_;
};

// All log rows of one user code and their total.
struct PrintGroup {
    QString code;
    QVariant qty;  // integer while every quantity is whole, else real
    PrintLines lines;
};

// Groups rows with the columns 识别代码, 标签格式, 打印数量, read one at a time: one group
// per user code, in the order the codes first appear, lines in row order.
QList<PrintGroup> groupPrintLog(data::QueryCursor& rows);

// The period's log rows from ttprn, grouped, codes in ascending order, lines in log order.
QList<PrintGroup> readPrintGroups(data::Database& db);

}  // namespace bexil::stats
