/*
 * Sets up the process before any window appears, then hands over to Main, whose result is the exit
 * code. A missing Qt translation only gives a warning.
 */
#include <QApplication>

#include "app/window_prompts.h"
#include "core/core_dumps.h"
#include "core/deployment.h"
#include "core/qt_translations.h"
#include "program/program_window.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    bexil::core::disableCoreDumps();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bexil"));
    if (!bexil::core::installQtChineseTexts(app))
        qWarning("bexil: Qt's Chinese translation qtbase_zh_CN.qm is missing (package qt6-translations-l10n)");
    bexil::ui::installFontSubstitutions();
    bexil::app::WindowPrompts prompts;
    // The pointer refers to a local object, which lives until Main has returned.
    bexil::ui::setPrompts(&prompts);
    return bexil::app::Main(bexil::program::programStartupOptions(bexil::core::defaultProgramFolder()));
}
