/*
 * Supplies the label commands with the CUPS printer and a setup step that builds a fresh setup
 * window and runs it until the user closes it.
 */
#include "core/app_context.h"
#include "labels/cups_label_printer.h"
#include "labels_ui/label_commands.h"
#include "main/main_window.h"
#include "printers_ui/printer_setup_window.h"

namespace bexil::labels {

void attachLabelCommands(mainwin::MainWindow& window)
{
    attachLabelCommands(window, std::make_unique<CupsLabelPrinter>(&window), [&window] {
        printers::PrinterSetupWindow setup(window.context().applicationTitle, &window);
        setup.exec();
    });
}

}  // namespace bexil::labels
