/*
 * Prints labels, one to a page, through the printer services and answers questions about the
 * current printer. The printer is looked up again in each call that needs it, so nothing about it
 * is kept here between calls. Margins pass between two frames: hundredths of a millimetre on the
 * sides of the portrait paper for the services, twips on the sides of the page as it is turned for
 * the callers. pageSides and paperSides convert between them and must stay inverses of each other.
 */
#include "labels/cups_label_printer.h"

#include <QPainter>
#include <cmath>

#include "labels/label_sheet.h"
#include "labels/printable_area.h"
#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/printer_services.h"
#include "printers/queue_resolution.h"
#include "report/ink_bounds.h"
#include "report/report_data.h"
#include "report/report_renderer.h"

namespace bexil::labels {
namespace {

// A job of the current printer, one copy, portrait and one-sided.
printers::PrintJobRequest labelJob(const QString& title)
{
    // Whatever is not overridden below stays as the current printer's job has it. The job asks for
    // one copy because printLabels hands each label's copies to the painter; a count here as well
    // would multiply them.
    printers::PrintJobRequest job = printers::currentPrinterJob(title);
    job.copies = 1;
    job.orientation = QPageLayout::Portrait;
    job.duplex = printers::Sides::OneSided;
    return job;
}

// About 1.764. Both directions round to whole units, so a round trip can lose one: 500 hundredths
// become 283 twips, which become 499 hundredths.
constexpr double kHundredthsPerTwip = 2540.0 / 1440;

// Sides of the page in its orientation from sides of the portrait paper: landscape turns
// the page a quarter counter-clockwise, its top along the paper's left edge.
QMargins pageSides(const printers::PaperMargins& m, bool landscape)
{
    const auto twips = [](int hundredths) { return int(std::lround(hundredths / kHundredthsPerTwip)); };
    return landscape ? QMargins(twips(m.bottom), twips(m.left), twips(m.top), twips(m.right))
                     : QMargins(twips(m.left), twips(m.top), twips(m.right), twips(m.bottom));
}

// The inverse of pageSides. PaperMargins is filled by position, in the order left, bottom, right,
// top that the portrait branch shows, so a changed member order would swap sides without an error.
printers::PaperMargins paperSides(const QMargins& page, bool landscape)
{
    const auto hundredths = [](int twips) { return int(std::lround(twips * kHundredthsPerTwip)); };
    return landscape ? printers::PaperMargins{hundredths(page.top()), hundredths(page.left()),
                                              hundredths(page.bottom()), hundredths(page.right())}
                     : printers::PaperMargins{hundredths(page.left()), hundredths(page.bottom()),
                                              hundredths(page.right()), hundredths(page.top())};
}

// The room every label's ink leaves at the page's edges.
printers::BlankEdges blankOf(const QList<const report::Report*>& labels, QSize page, bool landscape)
{
    // The ink is measured when the callback is called, not when it is made. The list is copied but
    // holds pointers, so the reports must outlive the callback. The united rectangle starts null,
    // which adds nothing to the first label's ink.
    return [labels, page, landscape] {
        QRect ink;
        for (const report::Report* l : labels)
            ink |= report::inkBounds(*l, report::ReportData::singleRow(), page);
        return paperSides(blankEdges(ink, page), landscape);
    };
}

}  // namespace

void CupsLabelPrinter::setPortrait() { printers::SetPortrait(window_); }

// The print run keeps copies within the queue's limit and 16 bits.
void CupsLabelPrinter::setDefaultCopies(int copies) { printers::SetDefaultCopies(qint16(copies)); }

PrinterState CupsLabelPrinter::state()
{
    // One query supplies all three values, so they belong to the same moment.
    const printers::cups::QueueInfo info = printers::cups::queueInfo(deviceName());
    return PrinterState{info.queuedJobs, printers::statusWord(info), info.maxCopies};
}

QSize CupsLabelPrinter::pageTwips()
{
    const printers::CurrentPrinter& p = printers::currentPrinter();
    return {p.pageWidthTwips(), p.pageHeightTwips()};
}

QString CupsLabelPrinter::deviceName() { return printers::currentPrinter().deviceName; }

QMargins CupsLabelPrinter::unprintableTwips(const std::function<QMargins()>& blankTwips)
{
    const printers::CurrentPrinter& p = printers::currentPrinter();
    const bool turned = p.orientation == 2;
    // The caller's blank edges are in page sides and are turned to paper sides for the service;
    // its answer is turned back below. Without an answer the margins are zero.
    const std::optional<printers::PaperMargins> margins =
        printers::paperMargins(p.deviceName, p.paper, [&] { return paperSides(blankTwips(), turned); });
    return margins ? pageSides(*margins, turned) : QMargins();
}
int CupsLabelPrinter::dotsPerInch() { return printers::queueResolution(deviceName()).dotsPerInch; }

printers::PrintJobResult CupsLabelPrinter::printLabels(const QList<LabelCopies>& labels, const QString& title)
{
    const QSize page = pageTwips();
    printers::PrintJobRequest job = labelJob(title);
    // These point into the caller's list, so the loop must go by reference: the address of a loop
    // copy would dangle. The painting callback also refers to this call's locals and has to run
    // before the call returns.
    QList<const report::Report*> all;
    for (const LabelCopies& l : labels)
        all << &l.label;
    job.blankEdges = blankOf(all, page, job.orientation == QPageLayout::Landscape);
    return printers::printPages(job, [&](QPainter& painter, const report::PageDevice& device) {
        LabelSheetPainter pages(painter, device, onePerPage(page), page);
        for (const LabelCopies& l : labels)
            pages.draw(l.label, l.copies);
    });
}

std::optional<QList<printers::SpoolerJob>> CupsLabelPrinter::jobHistory() { return printers::jobHistory(); }

void CupsLabelPrinter::cancelJob(const printers::SpoolerJob& job) { printers::cancelJob(job); }

}  // namespace bexil::labels
