/*
 * Asks CUPS for the user's jobs and cancels one by queue name and id, copying all that is kept
 * into Qt values so that no CUPS memory outlives a call.
 */
#include "printers/job_history.h"

#include <cups/cups.h>

#include "printers/spooler_connection.h"

namespace bexil::printers {

std::optional<QList<SpoolerJob>> jobHistory()
{
    http_t* http = spooler();
    if (!http)
        return std::nullopt;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, nullptr, 1, CUPS_WHICHJOBS_ALL);
    // A negative count is a failed request; zero is a real answer and gives an empty list.
    if (count < 0)
        return std::nullopt;
    QList<SpoolerJob> history;
    history.reserve(count);
    for (int i = 0; i < count; ++i) {
        const cups_job_t& j = jobs[i];
        // job-k-octets counts every document the spooler took, rounded up to whole kilobytes.
        history.append(SpoolerJob{QString::fromUtf8(j.dest), j.id, QString::fromUtf8(j.title),
                                  QDateTime::fromSecsSinceEpoch(j.creation_time), j.size > 0,
                                  j.state >= IPP_JSTATE_CANCELED});
    }
    cupsFreeJobs(count, jobs);
    return history;
}

// The final 0 cancels the job without purging it.
void cancelJob(const SpoolerJob& job)
{
    const QByteArray queue = job.queue.toUtf8();
    if (http_t* http = spooler())
        cupsCancelJob2(http, queue.constData(), job.id, 0);
}

}  // namespace bexil::printers
