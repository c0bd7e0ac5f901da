#pragma once

#include <QList>

#include "labels/print_run.h"

namespace bexil::mainwin {
class RecordList;
}

namespace bexil::labels {

// Which grid rows a run takes.
enum class RunRows {
    All,          // every row, marked or not
    MarkedIfAny,  // the marked rows when any row is marked, every row otherwise
};

// The records of grid rows 1 to the last in grid order, each as recordShownFor gives it,
// in the format of `format` (its list index, name and log format). The list itself is left
// as it is.
QList<LabelRequest> runRecords(const mainwin::RecordList& records, const LabelRequest& format,
                               RunRows rows = RunRows::All);

}  // namespace bexil::labels
