#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QVariant>

#include "data/database.h"
#include "report/report_data.h"

namespace bexil::stats {

// The detail rows of the report's groups, read from the period table detailtmp when their
// page is drawn: a group's rows in log order, found by its code and the log id of a row
// read before (the last one of each page read), so that the next page starts where the
// last one ended. What it keeps grows with the pages read, never with the rows.
class PeriodRows : public report::RowSource {
public:
    // codes: the groups' user codes in report order (null for rows without one).
    PeriodRows(data::Database& db, QList<QVariant> codes);

    // Records with 识别代码, 标签格式 and 打印数量. Throws data::DatabaseError.
    QList<report::Record> read(int group, qsizetype first, qsizetype count) const override;

    // Before every page is read in turn (printing): an index of the period by code and
    // log id, so that each page is found at once instead of by reading the period.
    void indexForEveryPage();

private:
    data::Database& db_;
    QList<QVariant> codes_;
    // Per group, the log id of rows read before, by their place in the group.
    mutable QHash<int, QMap<qsizetype, qint64>> ids_;
};

}  // namespace bexil::stats
