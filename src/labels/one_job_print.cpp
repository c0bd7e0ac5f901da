/*
 * Prints a list of label records as one spooler job and keeps the print log in step with it.
 * PrintAllAsOneJob checks the records before anything is sent, logs the printable ones as pending,
 * sends the job, then confirms or drops those rows by the spooler's answer. A refused record does
 * not hold back the others and is reported at the end. An INI key holds the choice of this way of
 * printing.
 */
#include "labels/one_job_print.h"

#include "core/ini_file.h"
#include "data/database.h"
#include "labels/label_printer.h"
#include "labels/print_log.h"

namespace bexil::labels {
namespace {

const QString kSection = QStringLiteral("系统");
const QString kKey = QStringLiteral("合并打印作业");

// A checked record: its label as prepared, its copies and its print log row's quantity.
struct JobRecord {
    LabelCopies label;
    QString itemNumber;
    QString format;
    double quantity = 0;
};

// The records to print; the refused ones go into `refused`.
QList<JobRecord> checkedRecords(LabelRun& run, const QList<LabelRequest>& records, QList<RefusedRecord>& refused)
{
    LabelPrinter& printer = run.printer;
    // The copy limit and the page are read once, so all records are judged by the same values.
    const int maxCopies = printer.state().maxCopies;
    const QSize page = printer.pageTwips();
    RunPreparation prepared(run);
    QList<JobRecord> out;
    for (const LabelRequest& r : records) {
        const QString itemNumber = r.record.text(data::kItemNumberField);
        const RecordCopies copies = recordCopies(printer, run.notices, r, maxCopies);
        if (copies.outcome == LabelOutcome::Refused)
            refused << RefusedRecord{itemNumber, copies.refusal};
        // A record can be neither refused nor ready; it is then left out of both lists.
        if (!copies.ready())
            continue;
        const FittingLabel fitting = fittingLabel(run, prepared, r, page);
        // The label is held by value, so preparing the next record cannot change it.
        if (fitting.label)
            out << JobRecord{{*fitting.label, copies.copies}, itemNumber, r.logFormat, copies.quantity};
        else
            refused << RefusedRecord{itemNumber, fitting.refusal};
    }
    return out;
}

// The template's name, the first item number and the number of records.
QString jobTitle(const QList<JobRecord>& records)
{
    // Needs at least one record; PrintAllAsOneJob returns before this when there is none.
    const JobRecord& first = records.first();
    return QString("%1 %2 等%3条").arg(first.label.label.name, first.itemNumber).arg(records.size());
}

}  // namespace

bool oneJobPrintChosen(const QString& iniPath) { return core::ReadIni(iniPath, kSection, kKey) == "1"; }

bool writeOneJobPrintChoice(const QString& iniPath, bool chosen)
{
    return core::WriteIni(iniPath, kSection, kKey, chosen ? "1" : "0");
}

int PrintAllAsOneJob(LabelRun& run, const QList<LabelRequest>& records, const StopRequested& stop)
{
    // Runs before this print adds pending rows, so it meets only those of earlier prints.
    settlePrintLog(run.db, run.printer, run.notices);
    if (!waitForIdlePrinter(run.printer, run.notices, stop))
        return 0;
    // Must precede checkedRecords, which measures the page in the printer's current orientation.
    run.printer.setPortrait();
    QList<RefusedRecord> refused;
    const QList<JobRecord> job = checkedRecords(run, records, refused);
    if (job.isEmpty()) {
        tellRefusedRecords(run.notices, refused);
        tellRunFinished(run.notices);
        return 0;
    }

    QList<PendingPrint> rows;
    PendingPrint pending;
    {
        const QVariant user = currentUser(run.local);
        data::Transaction t(run.db);
        for (const JobRecord& r : job) {
            // Each call is handed the token of the row before it, and the last row's pending entry
            // then goes into the job title.
            pending = logPendingPrint(run.db, user, r.format, r.quantity, pending.token);
            rows << pending;
        }
        // Committed before the job is sent: if the program ends in between, the pending rows are
        // still there for settlePrintLog to find, and no transaction stays open during printing.
        t.commit();
    }
    exitAtTestPoint("pending");
    QList<LabelCopies> labels;
    for (const JobRecord& r : job)
        labels << r.label;
    const printers::PrintJobResult sent = run.printer.printLabels(labels, pendingJobTitle(jobTitle(job), pending));
    if (sent.accepted())
        exitAtTestPoint("accepted");

    // One transaction for the whole job, so its rows are confirmed or dropped together.
    data::Transaction t(run.db);
    if (sent.accepted())
        confirmPrints(run.db, rows, sent.jobId, run.notices);
    else
        for (const PendingPrint& row : rows)
            dropPrint(run.db, row.row);
    t.commit();
    tellRefusedRecords(run.notices, refused);
    if (!sent.accepted()) {
        reportJobFailure(run.notices, sent.error);
        return 0;
    }
    tellRunFinished(run.notices);
    return sent.jobId;
}

}  // namespace bexil::labels
