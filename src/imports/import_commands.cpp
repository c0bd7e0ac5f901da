/*
 * Connects two buttons of the main window to workbook imports and refreshes the matching list
 * afterwards. Both handlers go through importChosenWorkbook, which asks for a file, shows the
 * progress bar and hands the work to ImportWorkbookFile; a false result means nothing was chosen,
 * so the lists stay untouched. Label records go to the context's database(), users to its shared()
 * one.
 */
#include "imports/import_commands.h"

#include <QComboBox>
#include <QCoreApplication>

#include "core/app_context.h"
#include "imports/print_data_import.h"
#include "imports/user_import.h"
#include "imports/workbook_chooser.h"
#include "imports/workbook_import.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "main/user_list.h"
#include "ui/progress_bar.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::imports {

namespace {

// Asks for a workbook and imports it with the progress shown on ProgressBar1.
// False when the dialog was cancelled.
bool importChosenWorkbook(mainwin::MainWindow& window, Importer importer, data::Database& db)
{
    const QString path = chooseWorkbook(&window, window.context().paths.programFolder);
    if (path.isEmpty())
        return false;
    ui::ProgressBar* bar = window.controls().progress;
    bar->setValue(0);
    bar->setText(path);
    bar->show();
    // Repaint only: no command runs in the middle of an import.
    const auto pump = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // pump is passed on twice: it runs after each progress report, and the import also calls it
    // during stretches of the sheet that report nothing.
    ImportWorkbookFile(
        path, importer, db,
        [bar, pump](int percent) {
            bar->setValue(percent);
            pump();
        },
        kProgressIntervalMs, pump);
    bar->hide();
    // True even when the import stopped early: the rows before the failure are stored, so the
    // caller still has to refresh.
    return true;
}

void importPrintData(mainwin::MainWindow& window)
{
    QComboBox* formats = window.controls().formatList;
    if (formats->currentText().isEmpty()) {
        ui::prompts().showNotice(QString(), QStringLiteral("请选择打印的标签类型"), true, 1000);
        formats->setFocus();
        return;
    }
    if (importChosenWorkbook(window, ImportPrintData, window.context().database()))
        window.records().RefreshPrintDataList();
}

void importUsers(mainwin::MainWindow& window)
{
    // For anyone but the administrator the short-circuit returns before a file dialog opens.
    if (!window.isAdministrator()
        || !importChosenWorkbook(window, usersImporter(window.context().settings.administratorCode),
                                 window.context().shared()))
        return;
    // An exception must not leave a slot called by Qt, so a failed refresh becomes a notice.
    try {
        mainwin::RefreshUserList(window);
    } catch (const data::DatabaseError& e) {
        ui::prompts().showNotice(QStringLiteral("用户管理"), QString::fromUtf8(e.what()), true, 3000);
    }
    window.records().ShowCurrentRow();
}

}  // namespace

void attachImportCommands(mainwin::MainWindow& window)
{
    QObject::connect(window.controls().importRecords, &ui::XPButton::Click, &window,
                     [&window] { importPrintData(window); });
    QObject::connect(window.controls().importUsers, &ui::XPButton::Click, &window, [&window] { importUsers(window); });
}

}  // namespace bexil::imports
