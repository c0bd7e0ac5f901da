#pragma once

#include <QDate>
#include <QList>
#include <vector>

#include "data/database.h"
#include "report/report_data.h"
#include "stats/print_groups.h"

namespace bexil::stats {

// The report's period read straight from the print log of the encrypted file, without a
// copy of it: one pass over the period groups its rows and keeps the log id of each, group
// by group, so that a page's rows are then read by their ids. What it keeps is the groups
// and 8 bytes a row.
class PeriodLog : public report::RowSource {
public:
    // The confirmed rows printed from `from` to `to`, both days included. Throws data::DatabaseError.
    PeriodLog(data::Database& db, const QDate& from, const QDate& to);

    // One group per user code, codes in ascending order (rows without a code first).
    const QList<PrintGroup>& groups() const { return groups_; }

    // Records with 识别代码, 标签格式 and 打印数量, in log order. Throws data::DatabaseError.
    QList<report::Record> read(int group, qsizetype first, qsizetype count) const override;

private:
    data::Database& db_;
    QList<PrintGroup> groups_;
    // The rows' log ids, group after group in report order, each group's in log order.
    std::vector<qint64> ids_;
    // Where each group's ids start in ids_, and the end of the last.
    std::vector<qsizetype> starts_;
};

}  // namespace bexil::stats
