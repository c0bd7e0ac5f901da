// A process the robustness tests start, kill or run as another user.
//   robust_child import PROGRAMFOLDER WORKBOOK   imports item rows; prints "stored N" each time N rows are committed
//   robust_child start PROGRAMFOLDER             runs the program's start-up (login abandoned); prints each prompt
//                                                (CR and LF as \r, \n), exits with its code
//   robust_child save PATH ROWS [PROGRAMFOLDER]  exports two sheets of ROWS rows (temporary files recorded as the
//                                                program in PROGRAMFOLDER records them); prints the message when it
//                                                fails
//   robust_child print-all PROGRAMFOLDER QUEUE ITEM...   lists the items (item i with quantity i) in the
//                                                main window and prints them all in format 4 on QUEUE
//   robust_child print-current PROGRAMFOLDER QUEUE ITEM...   the same, printing the first item only
//   robust_child log PROGRAMFOLDER               prints "rows N pending M" of the print log
#include <QApplication>
#include <QComboBox>
#include <cstdio>

#include "app/startup.h"
#include "core/app_context.h"
#include "core/deployment.h"
#include "imports/print_data_import.h"
#include "labels_ui/label_commands.h"
#include "main/control_names.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "printers/current_printer.h"
#include "program/program_window.h"
#include "sheets/temporary_files.h"
#include "stats/save_as_excel.h"
#include "support/recording_prompts.h"
#include "ui/xp_button.h"

namespace names = bexil::mainwin::names;

using namespace bexil;

namespace {

void say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void sayPrompts(const test::RecordingPrompts& prompts)
{
    for (const test::Prompt& p : prompts.recorded)
        say("prompt " + QString(p.text).replace('\r', "\\r").replace('\n', "\\n"));
}

int importItems(const QString& folder, const QString& workbook)
{
    core::Paths paths{folder};
    const QString key = core::readDeploymentSettings(paths).databasePassword;
    auto db = data::Database::open(paths.databasePath(), key);
    // Another connection sees only what is committed; while the import holds the
    // file locked (its cache spilled before a commit) it says nothing.
    auto observer = data::Database::open(paths.databasePath(), key);
    observer.execute("pragma busy_timeout = 0");
    const auto sheet = sheets::openWorkbook(workbook);
    imports::ImportCallbacks callbacks;
    callbacks.progress = [&observer](int) {
        try {
            say("stored " + observer.scalar("select count(*) from 打印数据").toString());
        } catch (const data::DatabaseError&) {
        }
    };
    const auto outcome = imports::ImportPrintData(db, *sheet, callbacks);
    say("done " + outcome.error);
    return outcome.failed() ? 1 : 0;
}

int start(const QString& folder)
{
    test::RecordingPrompts prompts;
    app::StartupOptions options = program::programStartupOptions(folder);
    options.lockPath = folder + "/Data/test.lock";
    options.runLogin = [](core::AppContext&) {};
    const int rc = app::Main(options);
    sayPrompts(prompts);
    return rc;
}

// The statistics export's two sheets of `rows` rows each.
data::Rows exportRows(int rows)
{
    data::Rows out{{"货号", "品名"}, {}};
    for (int r = 0; r < rows; ++r)
        out.rows.append({QString("A%1").arg(r * 7919), QString::number(r * 104729.0 / 7, 'f', 6)});
    return out;
}

int save(const QString& path, int rows, const QString& folder)
{
    test::RecordingPrompts prompts;
    if (!folder.isEmpty())
        sheets::setTemporaryRecordFolder(core::Paths{folder}.temporaryFolder());
    const data::Rows table = exportRows(rows);
    const bool saved = stats::SaveAsExcel(table, table, path, "明细", "合计", false, "商品吊牌");
    sayPrompts(prompts);
    return saved ? 0 : 1;
}

core::AppContext openContext(const QString& folder)
{
    core::AppContext ctx;
    ctx.paths.programFolder = folder;
    core::openDatabases(ctx);
    return ctx;
}

// button: names::kPrintAll prints all, names::kPrintCurrent the current record (the first: the refreshed
// list makes row 1 current).
int print(const QString& folder, const QString& queue, const QStringList& items, const char* button)
{
    test::RecordingPrompts prompts;
    core::AppContext ctx = openContext(folder);
    if (!printers::selectPrinter(queue))
        return 1;
    mainwin::MainWindow window(ctx);
    labels::attachLabelCommands(window);
    // The window starts with an empty list; record i prints i copies.
    for (int i = 0; i < items.size(); ++i)
        ctx.database().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, ?, ?, ?)",
                               {items[i], "衬衫", "12.5", double(i + 1)});
    window.records().RefreshPrintDataList();
    auto* combo = window.findChild<QComboBox*>(names::kFormatList);
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    emit window.findChild<ui::XPButton*>(button)->Click();
    sayPrompts(prompts);
    return 0;
}

int log(const QString& folder)
{
    core::AppContext ctx = openContext(folder);
    data::Database& db = ctx.database();
    say(QString("rows %1 pending %2")
            .arg(db.scalar("select count(*) from detail").toInt())
            .arg(db.scalar("select count(*) from detail where 作业号 < 0").toInt()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    try {
        if (command == "import")
            return importItems(args.value(2), args.value(3));
        if (command == "start")
            return start(args.value(2));
        if (command == "print-all")
            return print(args.value(2), args.value(3), args.mid(4), names::kPrintAll);
        if (command == "print-current")
            return print(args.value(2), args.value(3), args.mid(4), names::kPrintCurrent);
        if (command == "log")
            return log(args.value(2));
        if (command == "save")
            return save(args.value(2), args.value(3).toInt(), args.value(4));
    } catch (const std::exception& e) {
        say(QString("exception ") + e.what());
        return 3;
    }
    return 2;
}
