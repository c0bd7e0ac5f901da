#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "labels/a4_sheet.h"
#include "labels/print_run.h"

namespace bexil::labels {

// The labels a record gives: its quantity rounded half to even; none below one.
int labelCount(const LabelRequest& record);

// Called with the share of the labels drawn, 0 to 100.
using PdfProgress = std::function<void(int percent)>;

// Writes the labels of the records into one PDF at `path`, in order: each record prepared
// as a print prepares it (prepareLabel, on the label's size), drawn labelCount times, one
// page per label at the label's size, or on the A4 sheets of `sheet`. The file is written
// under a temporary name in the same folder and renamed onto `path` once complete, so
// `path` never holds part of a document. Nothing is logged. Returns the number of labels.
// Throws sheets::WorkbookError when the file cannot be written, data::DatabaseError when
// the layout settings cannot be read.
int writeTagsPdf(LabelRun& run, const QList<LabelRequest>& records, const std::optional<A4Sheet>& sheet,
                 const QString& path, const PdfProgress& progress = {});

}  // namespace bexil::labels
