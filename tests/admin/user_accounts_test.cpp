#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "admin/admin_commands.h"
#include "app/login_window.h"
#include "app/startup.h"
#include "core/app_context.h"
#include "imports/import_commands.h"
#include "imports/workbook_chooser.h"
#include "main/control_names.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"
#include "support/window_driver.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using test::click;
using test::type;

namespace {

QStringList gridColumn(mainwin::MainWindow& window)
{
    QStringList out;
    for (int r = 1; r < window.records().gridRowCount(); ++r)
        out << window.records().cellText(r, 1);
    return out;
}

// One run of the program: log in with the code and password, then (when the main
// window opens) do the work and leave unless the work ended the program.
// Returns whether the main window opened.
bool runProgram(test::TempDeployment& dep, const QString& code, const QString& password,
                const std::function<void(mainwin::MainWindow&)>& work, bool workEndsProgram = false)
{
    static int run = 0;
    bool opened = false;
    app::StartupOptions options;
    options.programFolder = dep.folder();
    options.lockPath = dep.folder() + QStringLiteral("/run%1.lock").arg(++run);
    options.runLogin = app::runLogin;
    options.createMainWindow = [&](core::AppContext& ctx) -> QWidget* {
        auto* window = new mainwin::MainWindow(ctx);
        admin::attachAdminCommands(*window);
        imports::attachImportCommands(*window);
        opened = true;
        QTimer::singleShot(0, window, [&, window] {
            work(*window);
            if (!workEndsProgram)
                click(window, names::kExit);
        });
        return window;
    };
    // Logs in once; a refused login is left through "退出".
    bool tried = false;
    test::ModalAnswerer answer([&](QWidget* modal) { test::answerLoginOnce(modal, code, password, tried); });
    EXPECT_EQ(app::Main(options), 0);
    return opened;
}

// The administrator imports the item list and the users and gives a clerk a password;
// the clerk logs in with it and with no other; after the system initialisation only the
// administrator is left.
TEST(UserAccounts, ImportedClerkLogsInWithTheGivenPasswordUntilInitialisation)
{
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    QString nextWorkbook;
    imports::setWorkbookChooser([&](QWidget*, const QString&) { return nextWorkbook; });

    QStringList items, users;
    ASSERT_TRUE(runProgram(dep, "888888", "1234", [&](mainwin::MainWindow& w) {
        w.controls().formatList->setCurrentIndex(2);
        nextWorkbook = test::fixturePath("items.xls");
        click(&w, names::kImportRecords);
        items = gridColumn(w);

        click(&w, names::kUserAdmin);
        nextWorkbook = test::fixturePath("users.xlsx");
        click(&w, names::kImportUsers);
        w.records().setCurrentRow(1);
        w.records().ShowCurrentRow();
        type(&w, names::kUserPassword, "pw1001");
        click(&w, names::kSaveUser);
        users = gridColumn(w);
    }));
    EXPECT_EQ(items, QStringList({"A001", "A002", "A004", "1005", "A006"}));
    // The administrator's code on the user sheet is left alone: no row without a password.
    EXPECT_EQ(users, QStringList({"1001", "1002"}));

    EXPECT_FALSE(runProgram(dep, "1001", "wrong", [](mainwin::MainWindow&) {}));
    QString currentUser;
    EXPECT_TRUE(runProgram(dep, "1001", "pw1001", [&](mainwin::MainWindow& w) { currentUser = w.currentUser(); }));
    EXPECT_EQ(currentUser, "1001");

    rec.recorded.clear();
    EXPECT_FALSE(runProgram(dep, "888888", "any", [](mainwin::MainWindow&) {}));
    rec.recorded.clear();
    EXPECT_TRUE(runProgram(
        dep, "888888", "1234", [](mainwin::MainWindow& w) { click(&w, names::kInitialise); }, true));
    EXPECT_EQ(rec.texts(), QStringList({"初始化完毕！请重新运行程序。"}));

    EXPECT_FALSE(runProgram(dep, "1001", "pw1001", [](mainwin::MainWindow&) {}));
    QStringList afterReset;
    EXPECT_TRUE(runProgram(dep, "888888", "1234", [&](mainwin::MainWindow& w) {
        click(&w, names::kUserAdmin);
        afterReset = gridColumn(w);
    }));
    EXPECT_EQ(afterReset, QStringList({"888888"}));
    imports::setWorkbookChooser({});
}

}  // namespace
