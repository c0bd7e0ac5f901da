#include "labels/cups_label_printer.h"

#include <QPainter>

#include "labels/label_sheet.h"
#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/printer_services.h"

namespace bexil::labels {
namespace {

// A job of the current printer, one copy, portrait and one-sided.
printers::PrintJobRequest labelJob(const QString& title)
{
    printers::PrintJobRequest job = printers::currentPrinterJob(title);
    job.copies = 1;
    job.orientation = QPageLayout::Portrait;
    job.duplex = QPrinter::DuplexNone;
    return job;
}

}  // namespace

void CupsLabelPrinter::setPortrait() { printers::SetPortrait(window_); }

// The print run keeps copies within the queue's limit and 16 bits.
void CupsLabelPrinter::setDefaultCopies(int copies) { printers::SetDefaultCopies(qint16(copies)); }

PrinterState CupsLabelPrinter::state()
{
    const printers::cups::QueueInfo info = printers::cups::queueInfo(deviceName());
    return PrinterState{info.queuedJobs, printers::statusWord(info), info.maxCopies};
}

QSize CupsLabelPrinter::pageTwips()
{
    const printers::CurrentPrinter& p = printers::currentPrinter();
    return {p.pageWidthTwips(), p.pageHeightTwips()};
}

QString CupsLabelPrinter::deviceName() { return printers::currentPrinter().deviceName; }

printers::PrintJobResult CupsLabelPrinter::printLabels(const QList<LabelCopies>& labels, const QString& title)
{
    const QSize page = pageTwips();
    return printers::printPages(labelJob(title), [&](QPainter& painter, const report::PageDevice& device) {
        LabelSheetPainter pages(painter, device, onePerPage(page), page);
        for (const LabelCopies& l : labels)
            pages.draw(l.label, l.copies);
    });
}

std::optional<QList<printers::SpoolerJob>> CupsLabelPrinter::jobHistory() { return printers::jobHistory(); }

void CupsLabelPrinter::cancelJob(const printers::SpoolerJob& job) { printers::cancelJob(job); }

}  // namespace bexil::labels
