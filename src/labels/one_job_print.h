#pragma once

#include <QList>
#include <QString>

#include "labels/print_run.h"

namespace bexil::labels {

// Whether "打印全部" sends the whole run as one job: key "合并打印作业" of section "系统"
// ("1"); off when absent.
bool oneJobPrintChosen(const QString& iniPath);
// Writes the key ("1" or "0"); false when the file cannot be written.
bool writeOneJobPrintChoice(const QString& iniPath, bool chosen);

// "打印全部" as one job: settles the print log's pending rows, waits once for an idle
// printer (a stop ends it silently), then checks every record as the per-record run does,
// with its messages (quantity 0 skipped, copies above the limit, paper too narrow or too
// short refused), all from one preparation of the format, and sends the others as one job,
// each record's copies as consecutive pages. Every record's print log row is stored pending in one transaction before
// the job goes out, all confirmed with the job's id once the spooler took it, all taken back when it did not (its
// reason as message, no completion). The refused records are listed (tellRefusedRecords) once the job went out or
// failed; then "打印完毕" unless it failed. Returns the spooler's job id, 0 when none was sent.
int PrintAllAsOneJob(LabelRun& run, const QList<LabelRequest>& records, const StopRequested& stop = {});

}  // namespace bexil::labels
