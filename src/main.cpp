#include <QApplication>

#include "app/deployment.h"
#include "app/window_prompts.h"
#include "program/program_window.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bexil"));
    bexil::ui::installFontSubstitutions();
    bexil::app::WindowPrompts prompts;
    bexil::ui::setPrompts(&prompts);
    return bexil::app::Main(bexil::program::programStartupOptions(bexil::app::defaultProgramFolder()));
}
