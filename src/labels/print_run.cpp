/*
 * Takes one record at a time from request to spooler job. Both entry points settle old pending log
 * rows first, then pass each record to printRecord, which settles the copy count, gets a label
 * that fits the page, and only then stores the log row and sends the job. The prepared label is a
 * template owned by the run and refilled for each record, so whatever alters a label for one page
 * works on a copy. Outcomes travel back as values: a refusal carries its message for the closing
 * list, and only a failed job stops a run.
 */
#include "labels/print_run.h"

#include <limits>

#include "data/database.h"
#include "data/numbers.h"
#include "labels/fill_label.h"
#include "labels/label_barcode.h"
#include "labels/label_printer.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_log.h"
#include "labels/printable_area.h"
#include "printers/printer_messages.h"
#include "printers/printer_services.h"
#include "report/ink_bounds.h"
#include "report/report_data.h"

namespace bexil::labels {
namespace {

const QString kPrinting = QStringLiteral("打印进行中...");
const QString kCaption = QStringLiteral("打印提示");
const QString kFailed = QStringLiteral("打印失败");
const QString kTooNarrow = QStringLiteral("纸张宽度小于报表宽度,请重新选择纸张或打印机");
const QString kOutsidePrintableArea = QStringLiteral("标签超出打印机的可打印区域，按选择没有打印");

// The copy count is also the queue default, a 16-bit number.
constexpr int kCopiesField = std::numeric_limits<qint16>::max();

// Docked while the notice window is open, modal otherwise.
void tell(notices::Notices& p, const QString& dockedHeading, const QString& modalHeading, const QString& message,
          int modalMs)
{
    // modalMs applies only to the modal notice; the docked one is given 3000 whatever the caller
    // passes.
    if (p.isNoticeOpen())
        p.showNoticeDocked(dockedHeading, message, kCaption, false, 3000);
    else
        p.showNotice(modalHeading, message, true, modalMs);
}

// A record the printer cannot take as asked: the run goes on with the next one.
QString refuse(notices::Notices& notices, LabelPrinter& printer, const QString& message)
{
    const QString device = printer.deviceName();
    tell(notices, kPrinting + " 你选择的打印机为:" + device, "你选择的打印机为:" + device, message, 3000);
    return message;
}

// Sends the job with its print log row stored first, pending, so that a process ended at
// any moment leaves no job without its row; the row is confirmed with the job's id once
// the spooler has accepted it, and taken back when the spooler takes no job. A row left
// pending by a process that ended in between is settled by the next start or print. A row
// that cannot be stored (the database server gone) sends no job.
printers::PrintJobResult printLogged(LabelRun& run, const LabelCopies& labels, const QString& title,
                                     const QString& format, double quantity)
{
    PendingPrint pending;
    try {
        pending = logPendingPrint(run.db, currentUser(run.local), format, quantity);
    } catch (const data::DatabaseError& e) {
        // Thrown again with the same code, so callers can still tell database errors apart, and
        // before printLabels, so no job exists without a row.
        throw data::DatabaseError(
            e.code(), QStringLiteral("打印记录无法保存，这张标签没有送到打印机。\n%1").arg(e.description()));
    }
    exitAtTestPoint("pending");
    // The title ends in the row's token, which exists only once the row is stored.
    // settlePendingPrints finds the job by that suffix if the process ends before confirmation.
    const printers::PrintJobResult job = run.printer.printLabels({labels}, pendingJobTitle(title, pending));
    if (!job.accepted()) {
        // Without this the row would stay pending, and a later settling would remove it and tell
        // the user of an interrupted program.
        dropPrint(run.db, pending.row);
        return job;
    }
    exitAtTestPoint("accepted");
    confirmPrint(run.db, pending, job.jobId, run.notices);
    return job;
}

}  // namespace

LabelPreparation::LabelPreparation(LabelRun& run, const LabelRequest& format, QSize pageTwips)
    : tpl_(run.templates.forListIndex(format.listIndex)),
      templateIndex_(formats::templateIndexFor(format.listIndex)),
      keys_(readFormatKeys(run.iniPath))
{
    ApplyLayoutSettings(run.db, run.iniPath, tpl_, format.formatName);
    // Taken after the layout settings are applied, from the left margin as it then stands: a page
    // 6000 wide with a margin of 200 gives a width of 5800.
    tpl_.width = pageTwips.width() - tpl_.leftMargin;
    tpl_.dotsPerInch = run.printer.dotsPerInch();
}

report::Report& LabelPreparation::prepare(const data::LabelRecord& record)
{
    FillLabel(tpl_, templateIndex_, record.fields, keys_);
    return tpl_;
}

report::Report& RunPreparation::prepare(const LabelRequest& request, QSize pageTwips)
{
    // Layout settings and format keys are read only inside this branch, so a change to them during
    // a run has no effect while format and page stay the same. emplace builds a new object because
    // LabelPreparation holds a reference and cannot be assigned.
    if (!prepared_ || request.listIndex != listIndex_ || request.formatName != formatName_ || pageTwips != page_) {
        prepared_.emplace(run_, request, pageTwips);
        listIndex_ = request.listIndex;
        formatName_ = request.formatName;
        page_ = pageTwips;
    }
    return prepared_->prepare(request.record);
}

report::Report& prepareLabel(LabelRun& run, const LabelRequest& request, QSize pageTwips)
{
    // The temporary preparation dies here, but the returned reference points to the template in
    // run.templates and outlives it.
    return LabelPreparation(run, request, pageTwips).prepare(request.record);
}

int inkBottom(const report::Report& label, QSize pageTwips)
{
    const QRect ink = report::inkBounds(label, report::ReportData::singleRow(), pageTwips);
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so ink filling rows
    // 0 to 999 gives 999.
    return ink.isEmpty() ? 0 : ink.bottom();
}

void trimBlankOverhang(report::Report& label, QSize pageTwips)
{
    // Example: a label of 1500 on a page of 1440 hangs over by 60, so a detail of 900 becomes 840.
    // Only the first detail section is cut, never below 0, and nothing changes when the label
    // already fits.
    const int over = labelHeight(label) - pageTwips.height();
    for (report::Section& s : label.sections)
        if (over > 0 && s.kind == report::SectionKind::Detail) {
            s.height = std::max(0, s.height - over);
            return;
        }
}

int labelHeight(const report::Report& label)
{
    int height = label.topMargin + label.bottomMargin;
    for (const report::Section& s : label.sections)
        height += s.height;
    return height;
}

QString heightRefusal(QSize pageTwips, const report::Report& label)
{
    const int needed = labelHeight(label);
    // The ink is measured only when the label is too tall. Needing 1500 on a page of 1440, ink
    // ending at 1439 passes and ink ending at 1440 is refused; the comparison is strict because
    // inkBottom is the last row drawn.
    if (pageTwips.height() >= needed || pageTwips.height() > inkBottom(label, pageTwips))
        return {};
    return QString("纸张高度%1小于报表高度%2,请重新选择纸张或打印机").arg(pageTwips.height()).arg(needed);
}

RecordCopies recordCopies(LabelPrinter& printer, notices::Notices& notices, const LabelRequest& request,
                          std::optional<int> maxCopies)
{
    const QString itemNumber = request.record.text(data::kItemNumberField);
    const double q = data::leadingNumber(request.record.quantity);
    // Halves go to the even number: 0.5 becomes 0 and is skipped, 1.5 and 2.5 both become 2. The
    // unrounded q is what the result carries on to the log. Negative quantities are skipped too.
    const qint64 copies = data::roundHalfEven(q);
    if (q == 0 || copies < 1) {
        printer.setDefaultCopies(1);
        tell(notices, kPrinting, QString(), "打印" + itemNumber + ", 打印数量为零跳过打印！", 1000);
        return {LabelOutcome::Skipped};
    }
    const int most = maxCopies ? *maxCopies : printer.state().maxCopies;
    // A limit of 0 or less counts as none given, leaving 32767; 99 gives 99, and 50000 is cut to
    // 32767.
    const int limit = most > 0 ? qMin(most, kCopiesField) : kCopiesField;
    if (copies > limit)
        return {LabelOutcome::Refused, 0, q,
                refuse(notices, printer, printers::copiesOverLimit(printer.deviceName(), copies, limit))};
    // The narrowing to int cannot overflow, since copies is at most the limit here.
    return {LabelOutcome::Printed, int(copies), q};
}

FittingLabel fittingLabel(LabelRun& run, RunPreparation& prepared, const LabelRequest& request, QSize page)
{
    const report::Report& tpl = prepared.prepare(request, page);
    if (page.width() < tpl.width)
        return {std::nullopt, refuse(run.notices, run.printer, kTooNarrow)};
    if (const QString tooLow = heightRefusal(page, tpl); !tooLow.isEmpty())
        return {std::nullopt, refuse(run.notices, run.printer, tooLow)};
    if (const QString noBarcode = barcodeRefusal(tpl); !noBarcode.isEmpty()) {
        tell(run.notices, kPrinting, QString(), noBarcode, 3000);
        return {std::nullopt, noBarcode};
    }
    // RunPreparation reuses the template without applying the layout settings again, so trimming
    // or shifting it directly would carry over into later records. The trim relies on
    // heightRefusal having passed: what it cuts off holds no ink.
    report::Report label = tpl;
    trimBlankOverhang(label, page);
    if (!fitPrintableArea(run, request, label, page, false))
        return {std::nullopt, kOutsidePrintableArea};
    return {std::move(label), {}};
}

void tellRefusedRecords(notices::Notices& notices, const QList<RefusedRecord>& refused)
{
    if (refused.isEmpty())
        return;
    QStringList lines;
    for (const RefusedRecord& r : refused)
        lines << r.itemNumber + "：" + r.reason;
    notices.showNotice(QString("以下%1条记录没有打印:").arg(refused.size()), lines.join('\n'), false, 3000);
}

void reportJobFailure(notices::Notices& p, const QString& message)
{
    if (p.isNoticeOpen())
        p.showNoticeDocked(kFailed, message, kCaption, false, 3000);
    else
        p.showNotice(kFailed, message, false, 3000);
}

void tellRunFinished(notices::Notices& notices)
{
    if (notices.isNoticeOpen())
        notices.showNoticeDocked(kPrinting, QStringLiteral("打印完毕"), kCaption, true, 3000);
    else
        notices.showNotice(QString(), QStringLiteral("打印完毕"), true, 3000);
}

namespace {

// Prints one record of a run; a refusal is added to `refused`.
LabelPrintResult printRecord(LabelRun& run, RunPreparation& prepared, const LabelRequest& request,
                             QList<RefusedRecord>& refused)
{
    LabelPrinter& printer = run.printer;
    const QString itemNumber = request.record.text(data::kItemNumberField);
    printer.setPortrait();
    const RecordCopies copies = recordCopies(printer, run.notices, request);
    // Only refusals are listed at the end of the run; a skipped record has had its message and
    // leaves no entry.
    if (copies.outcome == LabelOutcome::Refused)
        refused << RefusedRecord{itemNumber, copies.refusal};
    if (!copies.ready())
        return {copies.outcome};
    printer.setDefaultCopies(copies.copies);

    // The page size is read anew for each record, so paper changed during a run leads to a new
    // preparation and new fit checks.
    const FittingLabel fitting = fittingLabel(run, prepared, request, printer.pageTwips());
    if (!fitting.label) {
        refused << RefusedRecord{itemNumber, fitting.refusal};
        return {LabelOutcome::Refused};
    }
    const report::Report& tpl = *fitting.label;
    const printers::PrintJobResult job = printLogged(run, LabelCopies{tpl, copies.copies}, tpl.name + " " + itemNumber,
                                                     request.logFormat, copies.quantity);
    if (!job.accepted()) {
        reportJobFailure(run.notices, job.error);
        return {LabelOutcome::Failed};
    }
    tell(run.notices, kPrinting, QString(),
         "打印" + itemNumber + "完毕! 共" + data::formatNumber(copies.quantity) + "张", 1000);
    printer.setDefaultCopies(1);
    return {LabelOutcome::Printed, job.jobId};
}

}  // namespace

LabelPrintResult PrintCurrentLabel(LabelRun& run, const LabelRequest& request)
{
    // Must come before this print stores its own row: settling also covers rows of the current
    // run, and would delete a pending one whose job is not yet in the spooler's history.
    settlePrintLog(run.db, run.printer, run.notices);
    RunPreparation prepared(run);
    QList<RefusedRecord> refused;  // its one refusal is its message
    return printRecord(run, prepared, request, refused);
}

void PrintAllLabels(LabelRun& run, int rowCount, const std::function<LabelRequest(int gridRow)>& showRow,
                    const StopRequested& stop)
{
    settlePrintLog(run.db, run.printer, run.notices);
    RunPreparation prepared(run);
    IdleWait wait(run.printer, run.notices);
    QList<RefusedRecord> refused;
    // Row 0 is never requested: a rowCount of 4 prints rows 1, 2 and 3. With 1 or less nothing
    // prints, yet the finishing message still appears.
    for (int row = 1; row < rowCount; ++row) {
        // The record is fetched before the wait, so its row is already current while the printer
        // is busy, and what prints is the data as it stood then.
        const LabelRequest request = showRow(row);
        if (!wait.untilIdle(stop))
            return;
        // Skipped and refused records let the loop go on. After a failure the refusals so far are
        // still listed, but the finishing message is left out.
        if (printRecord(run, prepared, request, refused).outcome == LabelOutcome::Failed) {
            tellRefusedRecords(run.notices, refused);
            return;
        }
    }
    tellRefusedRecords(run.notices, refused);
    tellRunFinished(run.notices);
}

}  // namespace bexil::labels
