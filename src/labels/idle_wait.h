#pragma once

#include <QElapsedTimer>
#include <functional>
#include <optional>

#include "notices/notices.h"

namespace bexil::labels {

class LabelPrinter;

// Asked between the user interface's turns: true when the run must end now (the
// main window is going away).
using StopRequested = std::function<bool()>;

// The finest and the coarsest step between two questions to a busy printer, ms.
constexpr int kFinePollMs = 10;
constexpr int kCoarsePollMs = 200;

// When to ask a busy printer again, elapsedMs after the wait began. A run learns how long
// its jobs keep the printer busy (expectedMs): the steps halve towards that moment and are
// kFinePollMs around it, then grow again by a quarter of the time past it. Without an
// expectation they grow from kFinePollMs by a quarter of the time waited. Never more than
// kCoarsePollMs.
int nextPollMs(qint64 elapsedMs, std::optional<qint64> expectedMs);

// The waits of one run for the idle printer: no job and no status but "not accepting"
// (a refusal that waiting does not mend; the job then says so). The printer is asked at
// once, then at the steps of nextPollMs in a timer while the user interface works; the
// docked notice is opened again whenever it was closed. Each wait that found the printer
// busy teaches the next one: the printer was last seen busy that long after the wait began.
class IdleWait {
public:
    IdleWait(LabelPrinter& printer, notices::Notices& notices) : printer_(printer), notices_(notices) {}
    // Returns false when stopped before the printer was idle.
    bool untilIdle(const StopRequested& stop = {});

private:
    LabelPrinter& printer_;
    notices::Notices& notices_;
    std::optional<qint64> expectedMs_;
};

// One wait, as the first of a run.
bool waitForIdlePrinter(LabelPrinter& printer, notices::Notices& notices, const StopRequested& stop = {});

}  // namespace bexil::labels
