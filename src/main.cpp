#include <QApplication>
#include <QWidget>

#include "app/app_context.h"
#include "app/deployment.h"
#include "app/startup.h"
#include "app/window_prompts.h"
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
    options.runLogin = [](bexil::app::AppContext& ctx) { ctx.loginResult = QStringLiteral("1"); };
    options.createMainWindow = [&prompts](bexil::app::AppContext& ctx) {
        auto* w = new QWidget;
        w->setObjectName("frmMain1");
        w->setWindowTitle(ctx.applicationTitle);
        w->resize(792, 466);
        prompts.setDockAnchor(w);
        return w;
    };
    return bexil::app::Main(options);
}
