/*
 * Builds one label request per grid row by reading the cells directly, so the current row and the
 * record boxes stay untouched.
 */
#include "labels/run_records.h"

#include "data/numbers.h"
#include "main/record_fields.h"
#include "main/record_list.h"

namespace bexil::labels {

QList<LabelRequest> runRecords(const mainwin::RecordList& records, const LabelRequest& format)
{
    QList<LabelRequest> out;
    for (int row = 1; row < records.gridRowCount(); ++row) {
        LabelRequest r;
        r.listIndex = format.listIndex;
        r.formatName = format.formatName;
        r.logFormat = format.logFormat;
        for (int box = 0; box < mainwin::kRecordBoxCount; ++box) {
            // Fields are appended in box order, so an index into fields is a box number whatever
            // the grid's column order. The price is reduced to its leading number and formatted
            // again.
            const int column = mainwin::columnOfRecordBox(box);
            const QString text = records.cellText(row, column);
            r.fields << (column == mainwin::kPriceColumn ? data::formatNumber(data::leadingNumber(text)) : text);
        }
        r.quantity = records.cellText(row, mainwin::kQuantityColumn);
        out << r;
    }
    return out;
}

}  // namespace bexil::labels
