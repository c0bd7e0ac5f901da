/*
 * Runs the whole program through app::Main on a temporary deployment, with the real login and main
 * windows. Main blocks until the program ends, so the user's actions are queued as timers: one
 * answers the login, the other works in the main window and finally clicks exit. What that work
 * leaves in the grid and in the database is copied out before the exit and checked once Main has
 * returned.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/login_names.h"
#include "app/login_window.h"
#include "app/startup.h"
#include "core/app_context.h"
#include "main/control_names.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "ui/xp_button.h"

namespace names = bexil::mainwin::names;
namespace login_names = bexil::app::login_names;

using namespace bexil;

namespace {

void type(QWidget* window, const QString& box, const QString& text)
{
    window->findChild<QLineEdit*>(box)->setText(text);
}

void click(QWidget* window, const char* button) { emit window->findChild<ui::XPButton*>(button)->Click(); }

}  // namespace

// A first run as a store clerk's administrator would do it: log in, type three
// records, correct one, mark and delete two, leave.
TEST(FirstRun, AdministratorLogsInAndKeepsLabelRecords)
{
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    QStringList finalList;
    QStringList storedNames;
    bool loggedIn = false;

    app::StartupOptions options;
    options.programFolder = dep.folder();
    options.lockPath = dep.folder() + "/test.lock";
    options.runLogin = app::runLogin;
    options.createMainWindow = [&](core::AppContext& ctx) -> QWidget* {
        auto* window = new mainwin::MainWindow(ctx);
        // Waits for the event loop, so the window has been handed back to Main before its buttons
        // are clicked.
        QTimer::singleShot(0, window, [&, window] {
            auto& list = window->records();
            for (const char* item : {"A1", "B2", "C3"}) {
                click(window, names::kNewRecord);
                type(window, names::recordBox(0), item);
                type(window, names::recordBox(1), QStringLiteral("衬衫"));
                click(window, names::kSaveRecord);
            }
            // Grid rows count from 1, so this is B2. ShowCurrentRow comes before the typing so
            // that the save corrects this record.
            list.setCurrentRow(2);
            list.ShowCurrentRow();
            type(window, names::recordBox(1), QStringLiteral("长裤"));
            click(window, names::kSaveRecord);
            // Marks A1 and C3, so the delete leaves only the corrected B2.
            list.toggleRow(1);
            list.toggleRow(3);
            click(window, names::kDeleteRecords);
            for (int r = 1; r < list.gridRowCount(); ++r)
                finalList << list.cellText(r, 1) + "/" + list.cellText(r, 2);
            for (const auto& row : ctx.database().query("select 品名 from 打印数据").rows)
                storedNames << row[0].toString();
            click(window, names::kExit);
        });
        return window;
    };

    // Answers the login window once it is the modal window.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != "frmlogin" || loggedIn)
            return;
        // The timer goes on ticking, so the flag is set before the click to keep a later tick from
        // logging in twice.
        loggedIn = true;
        type(modal, login_names::kCode, "888888");
        type(modal, login_names::kPassword, "1234");
        click(modal, login_names::kOk);
    });
    answer.start(20);

    EXPECT_EQ(app::Main(options), 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(finalList, QStringList{"B2/长裤"});
    EXPECT_EQ(storedNames, QStringList{"长裤"});
    EXPECT_EQ(rec.count("您确认要退出系统吗？"), 1);
    // The exit question is the only prompt: saving and deleting raised none.
    EXPECT_EQ(rec.recorded.size(), 1);
}
