#include "printers/current_printer.h"

#include <cmath>
#include <cups/cups.h>

#include "printers/printer_state.h"
#include "printers/queue_defaults.h"
#include "printers/spooler_connection.h"

namespace bexil::printers {
namespace {

// 254 tenths of a millimetre make an inch of 1440 twips: 2100 gives 11905.5, rounded to 11906.
int tenthsMmToTwips(int tenths) { return int(std::lround(tenths * 1440.0 / 254.0)); }

CurrentPrinter loadPrinter(const PrinterEntry& entry)
{
    CurrentPrinter p;
    p.deviceName = entry.deviceName;
    p.port = entry.port;
    DevMode mode;
    // When the settings cannot be read the printer is still returned, with the initial values of
    // CurrentPrinter.
    if (readDevMode(entry.deviceName, mode)) {
        p.orientation = mode.orientation;
        p.copies = mode.copies;
        p.duplex = mode.duplex;
        p.paper = mode.paper;
    }
    return p;
}

}  // namespace

QList<PrinterEntry> installedPrinters()
{
    QList<PrinterEntry> list;
    http_t* http = spooler();
    if (!http)
        return list;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance)
            continue;
        const char* uri = cupsGetOption("device-uri", dests[i].num_options, dests[i].options);
        list << PrinterEntry{QString::fromUtf8(dests[i].name), QString::fromUtf8(uri ? uri : "")};
    }
    cupsFreeDests(count, dests);
    return list;
}

int CurrentPrinter::pageWidthTwips() const { return tenthsMmToTwips(orientation == 2 ? paper.length : paper.width); }

int CurrentPrinter::pageHeightTwips() const { return tenthsMmToTwips(orientation == 2 ? paper.width : paper.length); }

std::optional<CurrentPrinter> installedPrinter(const QString& name)
{
    for (const PrinterEntry& e : installedPrinters())
        if (e.deviceName == name)
            return loadPrinter(e);
    return std::nullopt;
}

CurrentPrinter& currentPrinter() { return printerState().current(); }

bool selectPrinter(const QString& name)
{
    std::optional<CurrentPrinter> printer = installedPrinter(name);
    if (!printer)
        return false;
    currentPrinter() = *printer;
    return true;
}

}  // namespace bexil::printers
