#include "program/program_window.h"

#include "admin/admin_commands.h"
#include "app/login_window.h"
#include "imports/import_commands.h"
#include "labels/label_commands.h"
#include "main/main_window.h"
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
    return window;
}

app::StartupOptions programStartupOptions(const QString& programFolder)
{
    app::StartupOptions options;
    options.programFolder = programFolder;
    options.runLogin = app::runLogin;
    options.createMainWindow = createProgramWindow;
    return options;
}

}  // namespace bexil::program
