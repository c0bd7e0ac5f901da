/*
 * Joins the subsystems at two points of the start-up: tidying once the database is open, and
 * building the main window with its commands. programStartupOptions() only stores these functions
 * with the login; they run when the start-up calls them.
 */
#include "program/program_window.h"

#include "admin/admin_commands.h"
#include "app/login_window.h"
#include "core/app_context.h"
#include "imports/import_commands.h"
#include "labels/cups_label_printer.h"
#include "labels/print_log.h"
#include "labels_ui/label_commands.h"
#include "main/main_window.h"
#include "sheets/temporary_files.h"
#include "stats/stats_commands.h"
#include "ui/prompts.h"

namespace bexil::program {

QWidget* createProgramWindow(core::AppContext& context)
{
    auto* window = new mainwin::MainWindow(context);
    ui::prompts().setDockAnchor(window);
    admin::attachAdminCommands(*window);
    imports::attachImportCommands(*window);
    labels::attachLabelCommands(*window);
    stats::attachStatsCommands(*window);
    // The window is made without a parent here, so it passes to the caller.
    return window;
}

void tidyAfterKill(core::AppContext& context)
{
    // The removal below takes no folder, so the folder has to be set before it.
    sheets::setTemporaryRecordFolder(context.paths.temporaryFolder());
    sheets::removeLeftoverTemporaryFiles();
    labels::CupsLabelPrinter spooler(nullptr);
    labels::settlePrintLog(context.shared(), spooler, ui::prompts());
}

app::StartupOptions programStartupOptions(const QString& programFolder)
{
    app::StartupOptions options;
    options.programFolder = programFolder;
    options.runLogin = app::runLogin;
    options.createMainWindow = createProgramWindow;
    options.afterOpen = tidyAfterKill;
    return options;
}

}  // namespace bexil::program
