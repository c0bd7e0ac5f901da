#pragma once

#include <QList>

#include "labels/print_run.h"

namespace bexil::mainwin {
class RecordList;
}

namespace bexil::labels {

// The records of the list (grid rows 1 to the last) in grid order, each as the record
// boxes would show it, in the format of `format` (its list index, name and log format).
// The list itself is left as it is.
QList<LabelRequest> runRecords(const mainwin::RecordList& records, const LabelRequest& format);

}  // namespace bexil::labels
