#pragma once

#include <QString>

#include "printers/papers.h"

namespace bexil::printers {

// A printer's default settings as its queue keeps them (the analogue of its default DEVMODE).
struct DevMode {
    int orientation = 1;  // 1 portrait, 2 landscape
    int copies = 1;
    int duplex = 1;  // 1 one-sided, 2 two-sided long edge, 3 two-sided short edge
    QString media;   // media-default
    Paper paper;     // the paper of that media among the printer's papers (code, size)
    int paperCode() const { return paper.code; }
};

// The defaults of a queue; false when the server does not know it.
bool readDevMode(const QString& printer, DevMode& out);

// IPP values of the settings above.
int orientationToIpp(int orientation);  // 1 -> 3, 2 -> 4
QString duplexToSides(int duplex);      // 1 -> "one-sided", 2 -> "two-sided-long-edge", 3 -> "two-sided-short-edge"

}  // namespace bexil::printers
