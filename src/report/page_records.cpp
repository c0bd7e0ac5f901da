/*
 * Gathers a page's counted rows in one read per run of placements of a group, then answers lookups
 * from those ranges; held rows are looked up in the data itself, so at() needs the same data the
 * constructor had.
 */
#include "report/page_records.h"

namespace bexil::report {

PageRecords::PageRecords(const ReportData& data, const Page& page)
{
    if (!data.source)
        return;
    // The page's rows of a group follow each other: one range from its first to its last.
    struct Span {
        int group;
        qsizetype first, last;
    };
    QList<Span> spans;
    for (const Placement& at : page.placements) {
        if (at.row < 0 || at.group < 0 || at.group >= data.groups.size() || data.groups[at.group].rows.isHeld())
            continue;
        // Several detail sections repeat a row, which leaves the span as it is; rows 5, 5, 6, 7
        // give one read of 3 from row 5.
        if (!spans.isEmpty() && spans.last().group == at.group) {
            spans.last().first = qMin<qsizetype>(spans.last().first, at.row);
            spans.last().last = qMax<qsizetype>(spans.last().last, at.row);
        } else {
            spans.append(Span{at.group, at.row, at.row});
        }
    }
    for (const Span& s : spans)
        read_.append(Range{s.group, s.first, data.source->read(s.group, s.first, s.last - s.first + 1)});
}

const Record* PageRecords::at(const ReportData& data, int group, qsizetype row) const
{
    if (group < 0 || group >= data.groups.size())
        return nullptr;
    const DetailRows& rows = data.groups[group].rows;
    if (rows.isHeld())
        return row >= 0 && row < rows.size() ? &rows[row] : nullptr;
    // The size check also covers a source that returned fewer rows than asked. The pointer lives
    // only as long as this object's ranges.
    for (const Range& r : read_)
        if (r.group == group && row >= r.first && row - r.first < r.records.size())
            return &r.records[row - r.first];
    return nullptr;
}

}  // namespace bexil::report
