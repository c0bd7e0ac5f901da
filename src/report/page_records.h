#pragma once

#include <QList>

#include "report/page_layout.h"
#include "report/report_data.h"

namespace bexil::report {

// The records the detail sections of one page show: the rows the data holds, or those
// its source reads for the page, one range per group on it.
class PageRecords {
public:
    PageRecords() = default;
    // Throws what the data's source throws.
    PageRecords(const ReportData& data, const Page& page);

    // The record of a group's row on the page; nullptr for one not on it.
    const Record* at(const ReportData& data, int group, qsizetype row) const;

private:
    struct Range {
        int group = 0;
        qsizetype first = 0;
        QList<Record> records;
    };
    QList<Range> read_;
};

}  // namespace bexil::report
