#pragma once

#include "app/startup.h"

class QWidget;

namespace bexil::core {
struct AppContext;
}

namespace bexil::program {

// The main window with every subsystem's commands attached; the docked notice of
// the current prompts (ui::prompts()) is anchored to it.
QWidget* createProgramWindow(core::AppContext& context);

// What a run that was killed left, tidied once the database is open: the program's
// temporary files are removed and the print log's pending rows settled with the spooler.
void tidyAfterKill(core::AppContext& context);

// The start-up of the program in `programFolder`: tidyAfterKill, the login window, then
// createProgramWindow.
app::StartupOptions programStartupOptions(const QString& programFolder);

}  // namespace bexil::program
