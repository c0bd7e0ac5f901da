#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

#include "printers/papers.h"
#include "printers/queue_media.h"
#include "report/page_device.h"

class QPainter;

namespace bexil::printers {

// The sides a job prints on, as IPP "sides" names them.
enum class Sides { OneSided, TwoSidedLongEdge, TwoSidedShortEdge };

// What one print job asks of the printer. The job always carries its own copies,
// orientation, paper and sides, so whatever a queue's defaults say (landscape, 5 copies)
// never changes what the program prints.
struct PrintJobRequest {
    QString printer;  // CUPS queue name
    QString title;    // job name
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    Sides duplex = Sides::OneSided;
    Paper paper;  // the page of every sheet of the job, matched to the queue's media by size
    // The blank room the pages leave at the paper's edges, asked when the paper's size
    // comes with several margins (the one that cuts nothing is taken); none: the usual one.
    BlankEdges blankEdges;
};

// A request with the current printer's name, orientation, copies, duplex and paper.
PrintJobRequest currentPrinterJob(const QString& title);

// What the spooler answered to one job.
struct PrintJobResult {
    int jobId = 0;  // the spooler's id of the job; 0 when it was not accepted
    QString error;  // why not, in the user's words: names the queue, the spooler's reason in brackets
    bool accepted() const { return jobId > 0; }
};

// Draws the pages of one job: paint gets a painter open on the job's PDF (the paper in
// the request's orientation, no margins) and calls device.newPage() between pages; a
// label drawn once comes out N times as N pages with device.repeatPage(N).
using PagePainter = std::function<void(QPainter& painter, const report::PageDevice& device)>;

// The PDF document printPages sends for the request (its paper and orientation, 1200 dpi).
QByteArray jobDocument(const PrintJobRequest& request, const PagePainter& paint);

// Every print of the program goes through here: the pages are drawn into a PDF in memory
// and sent to the queue as one job (Create-Job, Send-Document) with the request's copies,
// orientation-requested, media and sides. A stopped queue, an unknown queue or paper, a
// copy count above the queue's limit and every refusal of the spooler give no job and the
// reason. Returns once the spooler holds the whole document.
PrintJobResult printPages(const PrintJobRequest& request, const PagePainter& paint);

}  // namespace bexil::printers
