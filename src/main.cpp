#include <QApplication>

#include "admin/admin_commands.h"
#include "app/app_context.h"
#include "app/deployment.h"
#include "app/login_window.h"
#include "app/startup.h"
#include "app/window_prompts.h"
#include "imports/import_commands.h"
#include "labels/label_commands.h"
#include "main/main_window.h"
#include "stats/stats_commands.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bexil"));
    bexil::ui::installFontSubstitutions();
    bexil::app::WindowPrompts prompts;
    bexil::ui::setPrompts(&prompts);

    bexil::app::StartupOptions options;
    options.programFolder = bexil::app::defaultProgramFolder();
    options.runLogin = bexil::app::runLogin;
    options.createMainWindow = [&prompts](bexil::app::AppContext& ctx) -> QWidget* {
        auto* window = new bexil::mainwin::MainWindow(ctx);
        prompts.setDockAnchor(window);
        // Each subsystem attaches its commands to the window's controls here.
        bexil::admin::attachAdminCommands(*window);
        bexil::imports::attachImportCommands(*window);
        bexil::labels::attachLabelCommands(*window);
        bexil::stats::attachStatsCommands(*window);
        return window;
    };
    return bexil::app::Main(options);
}
