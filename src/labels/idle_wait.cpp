/*
 * Waits until the printer is idle while an event loop keeps the user interface working. The first
 * poll runs at once, and each poll that finds the printer busy arms the timer for the next. A wait
 * that ends idle after being busy leaves its last busy time in expectedMs_, which sets the pace of
 * the next wait on the same object.
 */
#include "labels/idle_wait.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "labels/label_printer.h"
#include "printers/printer_services.h"

namespace bexil::labels {
namespace {

bool isIdle(const PrinterState& s) { return s.jobs == 0 && (s.status & ~printers::StatusNotAvailable) == 0; }

int step(qint64 ms) { return int(std::clamp<qint64>(ms, kFinePollMs, kCoarsePollMs)); }

}  // namespace

int nextPollMs(qint64 elapsedMs, std::optional<qint64> expectedMs)
{
    if (!expectedMs)
        return step(elapsedMs / 4);
    // With 1000 ms expected, the step is 50 at 900 ms (half of the 100 left) and 25 at 1100 ms (a
    // quarter of the 100 past).
    const qint64 remaining = *expectedMs - elapsedMs;
    return remaining > 0 ? step(remaining / 2) : step(-remaining / 4);
}

bool IdleWait::untilIdle(const StopRequested& stop)
{
    QElapsedTimer elapsed;
    elapsed.start();
    std::optional<qint64> lastBusyMs;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool idle = false;
    const auto poll = [&] {
        if (!notices_.isNoticeOpen())
            notices_.showNoticeDocked(QStringLiteral("打印进行中..."), QString(), QStringLiteral("打印提示"), false,
                                      3000);
        if (stop && stop())
            return true;
        // Taken before the question, so that a slow answer does not lengthen the learned time.
        const qint64 askedMs = elapsed.elapsed();
        if ((idle = isIdle(printer_.state())))
            return true;
        lastBusyMs = askedMs;
        // The single-shot timer is armed only after an answer, so questions do not pile up when
        // the printer is slow to reply.
        timer.start(nextPollMs(elapsed.elapsed(), expectedMs_));
        return false;
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (poll())
            loop.quit();
    });
    // The loop starts only if the first poll did not settle the matter; a quit before exec would
    // have no effect.
    if (!poll())
        loop.exec();
    // A stopped wait, or one that found the printer idle at once, leaves the earlier expectation
    // as it was.
    if (idle && lastBusyMs)
        expectedMs_ = lastBusyMs;
    return idle;
}

bool waitForIdlePrinter(LabelPrinter& printer, notices::Notices& notices, const StopRequested& stop)
{
    return IdleWait(printer, notices).untilIdle(stop);
}

}  // namespace bexil::labels
