#pragma once

#include <QString>

namespace bexil::printers {

// What a printer is assumed to print at when its queue does not say.
inline constexpr int kAssumedDotsPerInch = 300;

// The dots per inch a queue prints at, across the paper.
struct QueueResolution {
    int dotsPerInch = kAssumedDotsPerInch;
    bool reported = false;  // false: the queue said nothing, kAssumedDotsPerInch is assumed
};

// The queue's resolution: its IPP printer-resolution-default, else its PPD's default
// (*DefaultResolution, the Resolution option's default), else assumed.
QueueResolution queueResolution(const QString& queue);

// For the printer setup window: "(203 dpi)", or "(分辨率未知,按300 dpi)" when assumed.
QString resolutionNote(const QueueResolution& resolution);

}  // namespace bexil::printers
