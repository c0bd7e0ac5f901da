#include <QApplication>
#include <QWidget>

#include "app/app_context.h"
#include "app/deployment.h"
#include "app/startup.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bexil"));
    bexil::ui::installFontSubstitutions();

    bexil::app::StartupOptions options;
    options.programFolder = bexil::app::defaultProgramFolder();
    options.runLogin = [](bexil::app::AppContext& ctx) { ctx.loginResult = QStringLiteral("1"); };
    options.createMainWindow = [](bexil::app::AppContext& ctx) {
        auto* w = new QWidget;
        w->setObjectName("frmMain1");
        w->setWindowTitle(ctx.applicationTitle);
        w->resize(792, 466);
        return w;
    };
    return bexil::app::Main(options);
}
