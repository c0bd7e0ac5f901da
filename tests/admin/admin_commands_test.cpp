#include <QGroupBox>
#include <QTableView>
#include <gtest/gtest.h>

#include "admin/admin_commands.h"
#include "core/login.h"
#include "core/password_hash.h"
#include "main/control_names.h"
#include "main/main_window_fixture.h"
#include "main/query_table_model.h"
#include "ui/fonts.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using mainwin::GridContent;

namespace {

class AdminCommands : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        dep.db().execute("insert into company (识别代码, 名称, 密码) values ('888888', '管理员', null), "
                         "('1001', '张三', ?), ('1002', '李四', null)",
                         {core::hashPassword("old")});
    }
    void openFor(const QString& user)
    {
        openWindowFor(user);
        admin::attachAdminCommands(*window);
    }
    void openUserPanel()
    {
        openFor("888888");
        click(names::kUserAdmin);
    }
    void typeUser(const QString& code, const QString& name, const QString& password)
    {
        find<QLineEdit>(names::kUserCode)->setText(code);
        find<QLineEdit>(names::kUserName)->setText(name);
        find<QLineEdit>(names::kUserPassword)->setText(password);
    }
    // code|name|password state (none, or the password it takes)
    QStringList users()
    {
        QStringList out;
        for (const auto& r : dep.db().query("select 识别代码, 名称, 密码 from company order by id").rows)
            out << r[0].toString() + "|" + r[1].toString() + "|" + (r[2].isNull() ? "none" : "set");
        return out;
    }
    QString storedPassword(const QString& code)
    {
        return dep.db().scalar("select 密码 from company where 识别代码 = ?", {code}).toString();
    }
    QStringList gridCodes()
    {
        QStringList out;
        for (int r = 1; r < records().gridRowCount(); ++r)
            out << records().cellText(r, 1);
        return out;
    }
};

TEST_F(AdminCommands, PasswordBoxesShowAStarForEachCharacter)
{
    openFor("888888");
    for (const char* name : {names::kUserPassword, names::kNewPassword}) {
        auto* box = find<QLineEdit>(name);
        box->setText("pw12");
        EXPECT_EQ(box->displayText(), "****") << name;
    }
}

TEST_F(AdminCommands, UserPanelShowsTheUsersAndGivesTheListBackToTheRecords)
{
    openFor("888888");
    addRecord("A1", "羊毛衫");
    click(names::kUserAdmin);

    EXPECT_FALSE(find(names::kUserPanel)->isHidden());
    EXPECT_EQ(records().content(), GridContent::Users);
    EXPECT_EQ(gridCodes(), QStringList({"888888", "1001", "1002"}));
    auto* grid = records().grid();
    EXPECT_EQ(grid->columnWidth(0), 0);
    EXPECT_EQ(grid->columnWidth(3), 0);
    EXPECT_EQ(grid->columnWidth(2), ui::twipsToPixels(2500));
    // The stored password never reaches the grid, not even its hidden column.
    EXPECT_EQ(records().cellText(2, 3), "");
    EXPECT_EQ(records().model()->value(1, 3), QVariant());

    // A click on a user row fills the boxes, never the password.
    find<QLineEdit>(names::kUserPassword)->setText("typed");
    records().setCurrentRow(2);
    records().ShowCurrentRow();
    EXPECT_EQ(find<QLineEdit>(names::kUserCode)->text(), "1001");
    EXPECT_EQ(find<QLineEdit>(names::kUserName)->text(), "张三");
    EXPECT_EQ(find<QLineEdit>(names::kUserPassword)->text(), "");

    click(names::kUserAdmin);  // the second press closes the panel
    EXPECT_TRUE(find(names::kUserPanel)->isHidden());
    EXPECT_EQ(records().content(), GridContent::Records);
    EXPECT_EQ(gridItemNumbers(), QStringList({"A1"}));

    click(names::kUserAdmin);
    click(names::kCloseUserPanel);  // 退    出
    EXPECT_TRUE(find(names::kUserPanel)->isHidden());
    EXPECT_EQ(gridItemNumbers(), QStringList({"A1"}));
}

TEST_F(AdminCommands, SaveUserAddsOrChangesOneRow)
{
    openUserPanel();

    typeUser("2001", "王五", "");
    click(names::kSaveUser);
    typeUser("1002", "李四丰", "new");
    click(names::kSaveUser);
    // A user picked in the list and saved with an empty password box keeps the password.
    records().setCurrentRow(2);
    records().ShowCurrentRow();
    find<QLineEdit>(names::kUserName)->setText("张三丰");
    click(names::kSaveUser);

    EXPECT_EQ(users(), QStringList({"888888|管理员|none", "1001|张三丰|set", "1002|李四丰|set", "2001|王五|none"}));
    EXPECT_TRUE(core::verifyPassword(storedPassword("1001"), "old"));
    EXPECT_TRUE(core::verifyPassword(storedPassword("1002"), "new"));
    EXPECT_EQ(gridCodes(), QStringList({"888888", "1001", "1002", "2001"}));
    EXPECT_TRUE(rec.recorded.isEmpty());
}

TEST_F(AdminCommands, SaveUserRefusesAMissingCodeOrName)
{
    openUserPanel();
    const QStringList before = users();
    for (const auto& [code, name] : {std::pair{"3001", "   "}, {"", "王五"}}) {
        rec.recorded.clear();
        typeUser(code, name, "pw");
        click(names::kSaveUser);
        ASSERT_EQ(rec.texts(), QStringList({"请输入用户代码名称!"}));
        EXPECT_EQ(rec.recorded[0].heading, QString(code) + " " + name);
        EXPECT_EQ(rec.recorded[0].intervalMs, 3000);
    }
    EXPECT_EQ(users(), before);
}

TEST_F(AdminCommands, DeleteUserRemovesTheMarkedRowsOnly)
{
    openUserPanel();
    click(names::kDeleteUsers);  // nothing marked
    EXPECT_EQ(users().size(), 3);

    records().toggleRow(1);
    records().toggleRow(3);
    click(names::kDeleteUsers);
    EXPECT_EQ(users(), QStringList({"1001|张三|set"}));
    EXPECT_EQ(gridCodes(), QStringList({"1001"}));
    EXPECT_TRUE(records().markedRows().isEmpty());
}

TEST_F(AdminCommands, PasswordChangeIsRequiredAtTheNextLogin)
{
    openFor("1002");
    click(names::kChangePassword);
    EXPECT_FALSE(find(names::kPasswordPanel)->isHidden());

    click(names::kApplyPassword);  // empty box
    EXPECT_EQ(rec.texts(), QStringList({"修改密码不能为空"}));
    EXPECT_FALSE(find(names::kPasswordPanel)->isHidden());

    find<QLineEdit>(names::kNewPassword)->setText(" secret ");
    click(names::kApplyPassword);
    EXPECT_TRUE(find(names::kPasswordPanel)->isHidden());
    EXPECT_EQ(find<QLineEdit>(names::kNewPassword)->text(), "");
    EXPECT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(core::attemptLogin(dep.context(), "1002", "wrong").kind, core::LoginOutcome::WrongPassword);
    EXPECT_EQ(core::attemptLogin(dep.context(), "1002", "secret").kind, core::LoginOutcome::Accepted);

    click(names::kChangePassword);
    find<QLineEdit>(names::kNewPassword)->setText("half typed");
    click(names::kClosePasswordPanel);  // 退出
    EXPECT_TRUE(find(names::kPasswordPanel)->isHidden());
    EXPECT_EQ(find<QLineEdit>(names::kNewPassword)->text(), "");
}

TEST_F(AdminCommands, BootstrapAdministratorGetsARowWithTheNewPassword)
{
    dep.db().execute("delete from company");
    ASSERT_EQ(core::attemptLogin(dep.context(), "888888", "1234").kind, core::LoginOutcome::Accepted);
    openFor("888888");
    click(names::kChangePassword);
    find<QLineEdit>(names::kNewPassword)->setText("adminpw");
    click(names::kApplyPassword);

    EXPECT_EQ(users(), QStringList({"888888|管理员|set"}));
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "1234").kind, core::LoginOutcome::WrongPassword);
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "adminpw").kind, core::LoginOutcome::Accepted);
}

TEST_F(AdminCommands, AdministratorCommandsDoNothingForOtherUsers)
{
    openFor("1001");
    addRecord("A1", "羊毛衫");
    for (const char* button : {names::kInitialise, names::kUserAdmin})
        click(button);
    EXPECT_TRUE(find(names::kUserPanel)->isHidden());
    EXPECT_EQ(users().size(), 3);
    EXPECT_EQ(storedItemNumbers(), QStringList({"A1"}));
    EXPECT_TRUE(rec.recorded.isEmpty());
}

TEST_F(AdminCommands, InitialisationEndsTheProgram)
{
    openFor("888888");
    window->show();
    addRecord("A1", "羊毛衫");
    click(names::kInitialise);

    EXPECT_EQ(rec.texts(), QStringList({"初始化完毕！请重新运行程序。"}));
    EXPECT_EQ(rec.recorded[0].heading, "系统初始化");
    EXPECT_EQ(rec.recorded[0].intervalMs, 3000);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dep.context().db.has_value());
    dep.reopen();
    EXPECT_EQ(users(), QStringList({"888888|管理员|set"}));
    EXPECT_TRUE(storedItemNumbers().isEmpty());
}

TEST_F(AdminCommands, FailedInitialisationIsReportedAndTheProgramKeepsRunning)
{
    openFor("888888");
    window->show();
    addRecord("A1", "羊毛衫");
    dep.db().execute("create trigger keep before delete on 打印数据 begin select raise(abort, 'locked'); end");
    click(names::kInitialise);

    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, "系统初始化");
    EXPECT_TRUE(rec.recorded[0].text.contains("清空打印数据")) << rec.recorded[0].text.toStdString();
    EXPECT_FALSE(rec.recorded[0].autoClose);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(users().size(), 3);
    EXPECT_EQ(gridItemNumbers(), QStringList({"A1"}));
}

}  // namespace
