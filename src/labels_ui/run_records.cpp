/*
 * Makes one print request per grid row by copying the given format and putting the row's record
 * into it.
 */
#include "labels_ui/run_records.h"

#include <algorithm>

#include "main/record_list.h"

namespace bexil::labels {

QList<LabelRequest> runRecords(const mainwin::RecordList& records, const LabelRequest& format, RunRows rows)
{
    const QList<bool> marks = records.RowMarks();
    const bool markedOnly = rows == RunRows::MarkedIfAny && std::ranges::any_of(marks, [](bool m) { return m; });
    QList<LabelRequest> out;
    for (int row = 1; row < records.gridRowCount(); ++row) {
        // Marks are indexed by grid row, so row 0 has a place too; value() gives false past the
        // list's end.
        if (markedOnly && !marks.value(row))
            continue;
        LabelRequest r = format;
        r.record = records.recordShownFor(row);
        out << r;
    }
    return out;
}

}  // namespace bexil::labels
