#pragma once

#include <QString>
#include <optional>

#include "printers/current_printer.h"
#include "printers/queue_defaults.h"

namespace bexil::printers {

// The defaults of the printer the setup window shows, read once for each printer (LoadDevMode).
struct DevModeCache {
    QString printer;  // whose defaults `mode` holds; "" = none
    DevMode mode;
    bool usable = false;  // the last LoadDevMode found its printer

    // The next LoadDevMode reads the defaults again.
    void forceReread() { printer.clear(); }
};

// What the printer services keep for the whole run: the program's current printer and
// the cached defaults of the setup window's printer.
class PrinterState {
public:
    // The current printer; on first use the effective default destination with its defaults.
    CurrentPrinter& current();
    DevModeCache devMode;

private:
    std::optional<CurrentPrinter> current_;
};

// The one printer state of the program.
PrinterState& printerState();

}  // namespace bexil::printers
