#include "labels/cups_label_printer.h"

#include <QPainter>
#include <QPrinter>
#include <limits>
#include <stdexcept>

#include "printers/current_printer.h"
#include "printers/print_job.h"
#include "printers/printer_services.h"
#include "report/report_renderer.h"

namespace bexil::labels {

void CupsLabelPrinter::setPortrait() { printers::SetPortrait(window_); }

void CupsLabelPrinter::setDefaultCopies(int copies)
{
    printers::SetDefaultCopies(qint16(qBound(1, copies, int(std::numeric_limits<qint16>::max()))));
}

int CupsLabelPrinter::jobCount() { return printers::GetPrinterJobCount(); }

int CupsLabelPrinter::status() { return printers::GetPrinterStatus(); }

QSize CupsLabelPrinter::pageTwips()
{
    const printers::CurrentPrinter& p = printers::currentPrinter();
    return {p.pageWidthTwips(), p.pageHeightTwips()};
}

QString CupsLabelPrinter::deviceName() { return printers::currentPrinter().deviceName; }

void CupsLabelPrinter::print(const report::Report& report, const report::ReportData& data, int copies,
                             const QString& title)
{
    printers::PrintJobRequest job = printers::currentPrinterJob(title);
    job.copies = copies;
    job.orientation = QPageLayout::Portrait;
    job.duplex = QPrinter::DuplexNone;
    const QSize page = pageTwips();
    QString error;
    const bool sent = printers::printPages(
        job,
        [&](QPainter& painter, QPrinter& printer) { report::renderAllPages(painter, printer, report, data, page); },
        &error);
    if (!sent)
        throw std::runtime_error(error.toStdString());
}

std::function<void(QPrinter&)> CupsLabelPrinter::previewSetup(const QString& title)
{
    return [title](QPrinter& printer) { printers::configurePrinter(printer, printers::currentPrinterJob(title)); };
}

}  // namespace bexil::labels
