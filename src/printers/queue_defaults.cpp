/*
 * Reads a queue's defaults into a DevMode and turns the DevMode numbers for orientation and duplex
 * back into IPP values, with portrait and one-sided for any number outside the known ones.
 */
#include "printers/queue_defaults.h"

#include "printers/cups_queue.h"

namespace bexil::printers {

int orientationToIpp(int orientation) { return orientation == 2 ? 4 : 3; }

QString duplexToSides(int duplex)
{
    switch (duplex) {
    case 2: return "two-sided-long-edge";
    case 3: return "two-sided-short-edge";
    default: return "one-sided";
    }
}

bool readDevMode(const QString& printer, DevMode& out)
{
    const cups::QueueInfo info = cups::queueInfo(printer);
    if (!info.found)
        return false;
    // Filled apart from out, so a caller's settings stay as they were when the queue is not found.
    DevMode mode;
    // Reverse landscape (5) counts as landscape, reverse portrait (6) as portrait.
    mode.orientation = info.orientationDefault == 4 || info.orientationDefault == 5 ? 2 : 1;
    mode.copies = info.copiesDefault;
    mode.duplex = info.sidesDefault == "two-sided-long-edge" ? 2 : info.sidesDefault == "two-sided-short-edge" ? 3 : 1;
    mode.media = info.mediaDefault;
    // The media name is matched against this printer's own papers.
    mode.paper = paperForMedia(printerPapers(printer), info.mediaDefault);
    out = mode;
    return true;
}

}  // namespace bexil::printers
