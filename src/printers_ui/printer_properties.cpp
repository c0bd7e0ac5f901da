/*
 * Carries the current printer's settings into a QPrinter, lets the standard dialog edit that, and
 * takes the result back. editPrinterProperties() runs the stages in order: loadCurrentPrinter(),
 * the dialog, applyPrinterChoices(). The last one changes the shared currentPrinter() first and
 * then writes the same values to the CUPS queue, so a refused write still leaves the program with
 * the new settings.
 */
#include "printers_ui/printer_properties.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/queue_defaults.h"

namespace bexil::printers {
namespace {

// The codes are the ones loadCurrentPrinter() turns back into a mode. DuplexAuto shares 2 with the
// long side, so it returns as DuplexLongSide at the next load.
int duplexOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: return 2;
    case QPrinter::DuplexShortSide: return 3;
    default: return 1;
    }
}

// The printer's paper of that size (portrait, millimetres), to the nearest millimetre.
Paper paperOfSize(const QList<Paper>& papers, QSizeF mm)
{
    // Paper sizes are in tenths of a millimetre: 210 x 297 mm is compared as 2100 x 2970, and a
    // paper of 2095 x 2965 still matches. The first match in list order wins.
    for (const Paper& p : papers)
        if (std::abs(p.width - mm.width() * 10) <= 10 && std::abs(p.length - mm.height() * 10) <= 10)
            return p;
    return {};
}

}  // namespace

void loadCurrentPrinter(QPrinter& printer)
{
    const CurrentPrinter& current = currentPrinter();
    printer.setPrinterName(current.deviceName);
    if (current.paper.isValid())
        printer.setPageSize(QPageSize(current.paper.sizeMillimetres(), QPageSize::Millimeter, current.paper.name,
                                      QPageSize::FuzzyMatch));
    printer.setPageOrientation(current.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(current.copies);
    printer.setDuplex(current.duplex == 2       ? QPrinter::DuplexLongSide
                          : current.duplex == 3 ? QPrinter::DuplexShortSide
                                                : QPrinter::DuplexNone);
}

PropertiesResult applyPrinterChoices(const QPrinter& printer)
{
    const QString name = printer.printerName();
    // Selecting comes before the writes below, so that they land on the chosen printer. If it
    // fails, no choice has been stored yet.
    if (name != currentPrinter().deviceName && !selectPrinter(name))
        return PropertiesResult::NotKept;
    CurrentPrinter& current = currentPrinter();
    current.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    current.copies = printer.copyCount();
    current.duplex = duplexOf(printer.duplex());
    QList<cups::DefaultValue> values = {
        {cups::DefaultValue::Enum, "orientation-requested-default", orientationToIpp(current.orientation), {}},
        {cups::DefaultValue::Integer, "copies-default", current.copies, {}},
        {cups::DefaultValue::Keyword, "sides-default", 0, duplexToSides(current.duplex)},
    };
    const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // Orientation travels separately, so a page of 297 x 210 mm is turned to 210 x 297 before the
    // lookup.
    const Paper paper = paperOfSize(printerPapers(name), mm.width() <= mm.height() ? mm : mm.transposed());
    // With no matching paper, the current paper and the queue's media default stay as they were,
    // while the other three values are still written.
    if (paper.isValid()) {
        current.paper = paper;
        values.append({cups::DefaultValue::Keyword, "media-default", 0, paper.media});
    }
    return cups::writeDefaults(name, values) == cups::WriteResult::Written ? PropertiesResult::Applied
                                                                           : PropertiesResult::NotKept;
}

PropertiesResult editPrinterProperties(QWidget* parent)
{
    QPrinter printer;
    loadCurrentPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("CommonDialog1");
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The window writes every orientation one-sided: a duplex choice would not be kept.
    for (const char* duplex : {"duplexLong", "duplexShort"})
        if (QWidget* option = dialog.findChild<QWidget*>(duplex))
            option->setEnabled(false);
    // On Cancel the local QPrinter is simply dropped; neither currentPrinter() nor the queue has
    // been touched.
    if (dialog.exec() != QDialog::Accepted)
        return PropertiesResult::Cancelled;
    return applyPrinterChoices(printer);
}

}  // namespace bexil::printers
