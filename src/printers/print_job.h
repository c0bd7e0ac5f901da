#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <functional>

#include "printers/papers.h"

class QPainter;

namespace bexil::printers {

// What one print job asks of the printer. The job always carries its own copies,
// orientation and sides, so whatever a queue's defaults say (landscape, 5 copies)
// never changes what the program prints.
struct PrintJobRequest {
    QString printer;        // CUPS queue name
    QString title;          // job name
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    Paper paper;            // invalid: the queue's default paper
};

// A request with the current printer's name, orientation, copies, duplex and paper.
PrintJobRequest currentPrinterJob(const QString& title);

// Sets up a QPrinter for the request: queue, paper, orientation, and the explicit CUPS
// job options copies, orientation-requested and sides. Returns false (with a reason)
// when the queue is not a usable printer. For a print preview's printer; printing itself
// goes through printPages.
bool configurePrinter(QPrinter& printer, const PrintJobRequest& request, QString* error = nullptr);

// Draws the pages of one job onto the printer: paint gets a painter open on the printer
// and calls printer.newPage() between pages. Every print of the program goes through
// here. Returns false (with a reason) when the job could not be set up or submitted.
using PagePainter = std::function<void(QPainter& painter, QPrinter& printer)>;
bool printPages(const PrintJobRequest& request, const PagePainter& paint, QString* error = nullptr);

}  // namespace bexil::printers
