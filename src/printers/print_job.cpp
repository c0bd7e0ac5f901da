/*
 * Sends pages to a CUPS queue as one PDF job and reports the spooler's answer. printPages() checks
 * the request, then the queue's state, then has the pages drawn into memory, and submit() creates
 * the job and transfers the document. Each step that fails ends the run with job id 0 and a
 * message for the user. Once a job exists, a failed transfer also cancels it.
 */
#include "printers/print_job.h"

#include <QPageSize>
#include <QPainter>
#include <cups/cups.h>
#include <memory>

#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/job_pdf.h"
#include "printers/printer_messages.h"
#include "printers/queue_media.h"
#include "printers/spooler_connection.h"

namespace bexil::printers {
namespace {

QString sidesOption(Sides duplex)
{
    switch (duplex) {
    case Sides::TwoSidedLongEdge: return "two-sided-long-edge";
    case Sides::TwoSidedShortEdge: return "two-sided-short-edge";
    default: return "one-sided";
    }
}

PrintJobResult refused(const QString& why) { return PrintJobResult{0, why}; }

// The spooler's answer in the user's words.
QString spoolerRefusal(ipp_status_t status, const PrintJobRequest& request, http_t* http)
{
    // Without a connection to ask, submit() passes nullptr to spoolerReason() itself instead of
    // coming through here.
    const QString reason = spoolerReason(http);
    const QString& queue = request.printer;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND: return withReason(queueGone(queue), reason);
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED: return withReason(queueRejecting(queue), reason);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return withReason(serverUnreachable(queue), reason);
    default: return withReason(jobNotAccepted(queue), reason);
    }
}

// The queue's state before a job: a stopped queue would take the job and keep it unprinted;
// a count above the limit gets the limit in the message.
QString stateRefusal(const PrintJobRequest& request)
{
    const QString& queue = request.printer;
    const cups::QueueInfo info = cups::queueInfo(queue);
    // Reachability comes first: a server that did not answer says nothing about whether the queue
    // exists.
    if (!info.reachable)
        return withReason(serverUnreachable(queue), info.reason);
    if (!info.found)
        return withReason(queueGone(queue), info.reason);
    if (info.state == IPP_PSTATE_STOPPED)
        return queueStopped(queue);
    // A limit of 0 or less counts as none given. With a limit of 99, 99 copies pass and 100 are
    // refused.
    if (info.maxCopies > 0 && request.copies > info.maxCopies)
        return copiesOverLimit(queue, request.copies, info.maxCopies);
    return {};
}

// The media by its keyword; a variant other than the one the keyword gets by its size and margins.
int addMediaOption(const QueueMedia& media, int count, cups_option_t** options)
{
    if (media.usual)
        return cupsAddOption("media", media.keyword.toUtf8().constData(), count, options);
    const PaperMargins& m = media.margins;
    // IPP takes media-col sizes and margins in hundredths of a millimetre, A4 being 21000 by
    // 29700, and the values go in here without conversion. Naming the margins is what picks one
    // variant among several of the same size.
    const QByteArray col = QString("{media-size={x-dimension=%1 y-dimension=%2} media-left-margin=%3 "
                                   "media-bottom-margin=%4 media-right-margin=%5 media-top-margin=%6}")
                               .arg(media.width)
                               .arg(media.length)
                               .arg(m.left)
                               .arg(m.bottom)
                               .arg(m.right)
                               .arg(m.top)
                               .toUtf8();
    return cupsAddOption("media-col", col.constData(), count, options);
}

struct DestDeleter {
    // A single destination from CUPS is freed as an array of one.
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
struct InfoDeleter {
    void operator()(cups_dinfo_t* i) const { cupsFreeDestInfo(i); }
};

PrintJobResult submit(const PrintJobRequest& request, const QByteArray& pdf)
{
    const QByteArray name = request.printer.toUtf8();
    // The job's own connection to the configured server, with the short limits of every request.
    const SpoolerConnection http = connectToSpooler();
    if (!http)
        return refused(withReason(serverUnreachable(request.printer), spoolerReason(nullptr)));
    // Declared after the connection, so the destination and its info are freed before the
    // connection closes.
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(cupsGetNamedDest(http.get(), name.constData(), nullptr));
    if (!dest)
        return refused(withReason(queueGone(request.printer), spoolerReason(http.get())));
    const std::unique_ptr<cups_dinfo_t, InfoDeleter> info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info)
        return refused(withReason(queueGone(request.printer), spoolerReason(http.get())));

    // The paper is matched before a job is created, so a size the queue lacks leaves nothing to
    // cancel.
    const QueueMediaSet sizes = queueMedia(request.printer);
    const std::optional<QueueMedia> media = mediaForPaper(sizes, request.paper, request.blankEdges);
    if (!media)
        return refused(paperNotAvailable(request.printer, request.paper.name, paperSizeText(request.paper),
                                         queueSizesText(sizes)));

    // Each call may move the array and returns the new count, so both are handed on from call to
    // call. CUPS copies the strings, which lets the temporaries go at once.
    cups_option_t* options = nullptr;
    int count = 0;
    count = cupsAddIntegerOption("copies", request.copies, count, &options);
    count = cupsAddIntegerOption(
        "orientation-requested",
        request.orientation == QPageLayout::Landscape ? IPP_ORIENT_LANDSCAPE : IPP_ORIENT_PORTRAIT, count, &options);
    count = addMediaOption(*media, count, &options);
    count = cupsAddOption("sides", sidesOption(request.duplex).toUtf8().constData(), count, &options);
    int jobId = 0;
    const QByteArray title = request.title.toUtf8();
    const ipp_status_t created =
        cupsCreateDestJob(http.get(), dest.get(), info.get(), &jobId, title.constData(), count, options);
    // Freed before the answer is looked at, so both outcomes release the options.
    cupsFreeOptions(count, options);
    // Statuses up to this one are successes, including those where the spooler ignored or replaced
    // an attribute. Success without a job id still counts as refused.
    if (created > IPP_STATUS_OK_CONFLICTING || jobId <= 0)
        return refused(spoolerRefusal(created, request, http.get()));

    // Starts as an error, so a transfer that breaks off before the end is treated as refused. The
    // document is finished in that case too, to close the open request, but that answer does not
    // count.
    ipp_status_t finished = IPP_STATUS_ERROR_INTERNAL;
    // The final 1 marks this as the job's last document, so the spooler waits for no more.
    if (cupsStartDestDocument(http.get(), dest.get(), info.get(), jobId, title.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                              1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE)
        finished = cupsFinishDestDocument(http.get(), dest.get(), info.get());
    else
        cupsFinishDestDocument(http.get(), dest.get(), info.get());
    if (finished > IPP_STATUS_OK_CONFLICTING) {
        // The message is built before the cancel, which is a request of its own and could replace
        // the spooler's last error.
        const QString why = spoolerRefusal(finished, request, http.get());
        // Otherwise a job without its complete document would stay in the queue.
        cupsCancelDestJob(http.get(), dest.get(), jobId);
        return refused(why);
    }
    return PrintJobResult{jobId, {}};
}

}  // namespace

QByteArray jobDocument(const PrintJobRequest& request, const PagePainter& paint)
{
    // ExactMatch keeps Qt from swapping a label size for a nearby standard one. The margins are
    // zero, so the painter's area is the whole sheet.
    JobPdf pdf(QPageLayout(QPageSize(request.paper.sizeMillimetres(), QPageSize::Millimeter, request.paper.name,
                                     QPageSize::ExactMatch),
                           request.orientation, QMarginsF()),
               1200);
    {
        // The inner block ends the painter before finish() closes the document. The callbacks
        // refer to the local pdf, so the device must not be kept after paint returns.
        QPainter painter(&pdf);
        paint(painter,
              report::PageDevice{[&pdf] { pdf.newPage(); }, QPoint(), [&pdf](int copies) { pdf.repeatPage(copies); }});
    }
    return pdf.finish(request.title);
}

PrintJobRequest currentPrinterJob(const QString& title)
{
    const CurrentPrinter& p = currentPrinter();
    PrintJobRequest request;
    request.printer = p.deviceName;
    request.title = title;
    request.copies = p.copies;
    // Codes other than those tested here fall back to portrait and to one-sided; the blank edges
    // keep their default.
    request.orientation = p.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    request.duplex = p.duplex == 2 ? Sides::TwoSidedLongEdge
        : p.duplex == 3            ? Sides::TwoSidedShortEdge
                                   : Sides::OneSided;
    request.paper = p.paper;
    return request;
}

// The checks run from cheap to costly: the request's own values, then a question to the server,
// then the drawing. A request refused early never calls paint.
PrintJobResult printPages(const PrintJobRequest& request, const PagePainter& paint)
{
    if (request.printer.isEmpty())
        return refused(noPrinterChosen());
    if (request.copies < 1)
        return refused(jobNotAccepted(request.printer));
    if (!request.paper.isValid())
        return refused(paperUnknown(request.printer));
    if (const QString why = stateRefusal(request); !why.isEmpty())
        return refused(why);
    // The document is complete before submit() opens its connection, so slow drawing does not hold
    // a connection to the spooler open.
    return submit(request, jobDocument(request, paint));
}

}  // namespace bexil::printers
