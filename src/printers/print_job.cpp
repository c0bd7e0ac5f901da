#include "printers/print_job.h"

#include <QPainter>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinterInfo>

#include "printers/current_printer.h"

namespace bexil::printers {
namespace {

// Qt's key for the CUPS options of a job: pairs of name and value.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString sidesOption(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    default: return "one-sided";
    }
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

}  // namespace

PrintJobRequest currentPrinterJob(const QString& title)
{
    const CurrentPrinter& p = currentPrinter();
    PrintJobRequest request;
    request.printer = p.deviceName;
    request.title = title;
    request.copies = p.copies;
    request.orientation = p.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    request.duplex = p.duplex == 2 ? QPrinter::DuplexLongSide : p.duplex == 3 ? QPrinter::DuplexShortSide
                                                                              : QPrinter::DuplexNone;
    request.paper = p.paper;
    return request;
}

bool configurePrinter(QPrinter& printer, const PrintJobRequest& request, QString* error)
{
    if (request.printer.isEmpty() || QPrinterInfo::printerInfo(request.printer).isNull())
        return fail(error, "no printer " + request.printer);
    if (request.copies < 1)
        return fail(error, "copies " + QString::number(request.copies));
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(request.printer);
    if (printer.printerName() != request.printer || !printer.isValid())
        return fail(error, "printer " + request.printer + " not usable");
    printer.setDocName(request.title);
    if (request.paper.isValid())
        printer.setPageSize(QPageSize(request.paper.sizeMillimetres(), QPageSize::Millimeter, request.paper.name,
                                      QPageSize::FuzzyMatch));
    printer.setPageOrientation(request.orientation);
    printer.setDuplex(request.duplex);
    // Qt sends copies only from 2 on and never sends portrait: the options say it all.
    printer.setCopyCount(1);
    printer.printEngine()->setProperty(kCupsOptions, QStringList{
        "copies", QString::number(request.copies),
        "orientation-requested", request.orientation == QPageLayout::Landscape ? "4" : "3",
        "sides", sidesOption(request.duplex),
    });
    return true;
}

bool printPages(const PrintJobRequest& request, const PagePainter& paint, QString* error)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!configurePrinter(printer, request, error))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, "cannot start the job on " + request.printer);
    paint(painter, printer);
    if (!painter.end())
        return fail(error, "the job for " + request.printer + " was not submitted");
    return true;
}

}  // namespace bexil::printers
