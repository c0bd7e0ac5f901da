#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "printers/papers.h"

namespace bexil::printers {

// One installed printer: a CUPS destination; its device URI stands for the port.
struct PrinterEntry {
    QString deviceName;
    QString port;
};

// The installed printers (the Printers collection) in the server's order.
QList<PrinterEntry> installedPrinters();

// The program's current printer (the Printer object). The print functions take its
// settings; the services change them.
struct CurrentPrinter {
    QString deviceName;  // "" when there is no printer
    QString port;
    int orientation = 1;  // 1 portrait, 2 landscape
    int copies = 1;
    int duplex = 1;  // 1 one-sided, 2 long edge, 3 short edge
    Paper paper;     // what the program prints on next; invalid = the queue's default

    // The page of the paper in the current orientation, in twips (1440 per inch).
    int pageWidthTwips() const;
    int pageHeightTwips() const;
};

// The installed printer of that name with its queue's default settings; none when no
// installed printer has that name.
std::optional<CurrentPrinter> installedPrinter(const QString& name);

// The current printer of the printer state (printerState().current()).
CurrentPrinter& currentPrinter();

// Makes the named printer current with its queue's default settings. When no installed
// printer has that name the current printer stays as it is and the result is false.
bool selectPrinter(const QString& name);

}  // namespace bexil::printers
