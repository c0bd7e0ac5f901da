/*
 * Looks the default printer up on first use and keeps the answer, even an empty one, for the whole
 * run.
 */
#include "printers/printer_state.h"

#include "printers/printer_services.h"

namespace bexil::printers {

CurrentPrinter& PrinterState::current()
{
    if (!current_)
        current_ = installedPrinter(DefaultPrinterName()).value_or(CurrentPrinter{});
    return *current_;
}

PrinterState& printerState()
{
    static PrinterState state;
    return state;
}

}  // namespace bexil::printers
