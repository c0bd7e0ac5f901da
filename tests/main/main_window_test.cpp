#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QTableView>

#include "core/app_context.h"
#include "main_window_fixture.h"
#include "ui/progress_bar.h"

using namespace bexil;
using test::MainWindowFixture;

TEST_F(MainWindowFixture, LoadsWithItsControlsInPlace)
{
    dep.db().execute("insert into 打印数据 (货号, 打印数量) values ('left over', 1)");
    openWindowFor("888888");

    EXPECT_EQ(window->objectName(), "frmMain1");
    EXPECT_EQ(window->size(), QSize(792, 466));
    EXPECT_EQ(window->caption(), dep.context().applicationTitle);
    EXPECT_EQ(label("Label1"), "当前用户:888888");
    EXPECT_EQ(label("Label12"), "");

    auto* formats = find<QComboBox>("Combo1");
    QStringList names;
    for (int i = 0; i < formats->count(); ++i)
        names << formats->itemText(i);
    EXPECT_EQ(names, QStringList({"标签1-45*109", "标签2-47*110", "标签3-79*59", "标签4-60*45", "标签5-80*55"}));
    EXPECT_EQ(formats->currentIndex(), -1);
    EXPECT_EQ(formats->currentText(), "");

    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(box(i)->text(), "") << i;
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), "1");
    EXPECT_EQ(find<QLineEdit>("Text13")->text(), "1-1");

    for (const char* hidden : {"Frame2", "Frame3", "Frame4", "Frame5", "Calendar1", "Calendar2", "ProgressBar1"})
        EXPECT_TRUE(find(hidden)->isHidden()) << hidden;
    EXPECT_FALSE(find("MSHFlexGrid2")->isHidden());
    auto* progress = find<ui::ProgressBar>("ProgressBar1");
    EXPECT_EQ(progress->text(), "");
    EXPECT_EQ(progress->theme(), 7);
    EXPECT_EQ(progress->textStyle(), 3);
    EXPECT_EQ(progress->textEffect(), 5);
    EXPECT_EQ(find<QGroupBox>("Frame1")->title(), "功能");

    // Places in twips / 15 of a few controls from each part of the window.
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"Combo1", {112, 40, 145, 20}},          {"ProgressBar1", {264, 40, 225, 17}},
        {"Text13", {624, 60, 89, 18}},           {"Text1_1", {88, 104, 313, 25}},
        {"Text1_10", {320, 176, 81, 25}},        {"Text2", {88, 288, 65, 25}},
        {"MSHFlexGrid2", {408, 80, 369, 273}},   {"XPButton14", {328, 288, 81, 65}},
        {"Frame1", {24, 360, 753, 73}},          {"XPButton19", {656, 24, 81, 33}},
        {"Frame4", {160, 80, 249, 273}},         {"Calendar2", {32, 72, 289, 185}},
        {"lblDescription", {536, 432, 241, 21}},
    };
    for (const Place& p : places)
        EXPECT_EQ(find(p.name)->geometry(), p.rect) << p.name;

    // Nothing typed before this start survives it.
    EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据").toInt(), 0);
    EXPECT_EQ(records().gridRowCount(), 1);
    EXPECT_EQ(label("Label15"), "当前行:0");
}

TEST_F(MainWindowFixture, EveryCommandButtonCarriesItsCaption)
{
    openWindowFor("888888");
    const std::pair<const char*, const char*> buttons[] = {
        {"XPButton1", "打印全部"},      {"XPButton2", "预  览"},        {"XPButton3", "标签设置"},
        {"XPButton4", "保存"},          {"XPButton5", "报   表"},       {"XPButton6", "打  印"},
        {"XPButton7", "用户管理"},      {"XPButton8", "保存用户"},      {"XPButton9", "删除用户"},
        {"XPButton10", "退    出"},     {"XPButton11", "XLS导入"},      {"XPButton12", "导出xls"},
        {"XPButton13", "新    增"},     {"XPButton14", "导入打印数据"}, {"XPButton15", "删   除"},
        {"XPButton16", "清空打印数据"}, {"XPButton17", "保    存"},     {"XPButton18", "系统初始化"},
        {"XPButton19", "退  出"},       {"XPButton20", "密码修改"},     {"XPButton21", "退出"},
        {"XPButton22", "修改"},         {"XPButton23", "打印当前"},     {"XPButton24", "选择 "},
    };
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(find<ui::XPButton>(name)->caption(), QString::fromUtf8(caption)) << name;
    for (const char* boxName :
         {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"})
        find<QLineEdit>(boxName);
    EXPECT_EQ(find<QLineEdit>("Text10")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(find<QLineEdit>("Text11")->echoMode(), QLineEdit::Password);
}

// Screen readers and the AT-SPI drive find every control by its name: the caption
// without spaces and colon, or the field's name for a box.
TEST_F(MainWindowFixture, EveryControlHasAnAccessibleName)
{
    openWindowFor("888888");
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<ui::XPButton*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QGroupBox*>(w) || qobject_cast<QTableView*>(w) || qobject_cast<QCalendarWidget*>(w)
            || qobject_cast<ui::ProgressBar*>(w) || qobject_cast<QComboBox*>(w);
        // Qt's own parts of a control (qt_...) are named by Qt.
        if (control && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
                << w->objectName().toStdString();
    }
    const std::pair<const char*, const char*> names[] = {
        {"XPButton17", "保存"}, {"XPButton19", "退出"},
        {"Text1_0", "货号"},    {"Text1_6", "零售价"},
        {"Text2", "打印数量"},  {"Text12", "宽度"},
        {"Text10", "密码"},     {"Combo1", "选择标签格式"},
        {"Frame1", "功能"},     {"Calendar1", "开始日期日历"},
    };
    for (const auto& [name, accessible] : names)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(find(name))->text(QAccessible::Name),
                  QString::fromUtf8(accessible))
            << name;
}

// A panel lies over whole buttons of the window or clear of them, never over part of one:
// the user panel over the record commands, the label-settings panel over the grid alone.
TEST_F(MainWindowFixture, PanelsCutNoButtonOfTheWindow)
{
    openWindowFor("888888");
    for (const char* panelName : {"Frame2", "Frame4"}) {
        QWidget* panel = find(panelName);
        panel->show();
        for (auto* button : window->findChildren<ui::XPButton*>()) {
            if (panel->isAncestorOf(button) || !button->isVisibleTo(window.get()))
                continue;
            const QRect at(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            const QRect covered = at.intersected(panel->geometry());
            EXPECT_TRUE(covered.isEmpty() || covered == at)
                << panelName << " cuts " << button->objectName().toStdString();
        }
        panel->hide();
    }
}

TEST_F(MainWindowFixture, RoleRuleShowsAdministratorCommandsOnlyToTheAdministrator)
{
    const char* adminOnly[] = {"XPButton18", "XPButton7", "XPButton5", "XPButton3"};
    const char* everyone[] = {"XPButton20", "XPButton2", "XPButton23", "XPButton1", "XPButton19"};
    struct Case {
        QVariant user;
        bool admin;
    };
    const Case cases[] = {
        {QString("888888"), true}, {QString("100001"), false}, {QString(" 888888"), false}, {QVariant(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user.toString().toStdString());
        openWindowFor(c.user);
        EXPECT_EQ(window->isAdministrator(), c.admin);
        for (const char* name : adminOnly)
            EXPECT_EQ(find(name)->isHidden(), !c.admin) << name;
        for (const char* name : everyone)
            EXPECT_FALSE(find(name)->isHidden()) << name;
    }
}

TEST_F(MainWindowFixture, UnreadableCurrentUserHidesTheAdministratorCommands)
{
    dep.db().execute("update 公司信息 set cuuser = '888888'");
    dep.db().execute("alter table 公司信息 rename to 公司信息_old");
    window = std::make_unique<mainwin::MainWindow>(dep.context());
    EXPECT_TRUE(find("XPButton18")->isHidden());
    EXPECT_TRUE(find("XPButton7")->isHidden());
    EXPECT_EQ(label("Label1"), "当前用户:");
    // The other load steps still ran.
    EXPECT_EQ(find<QComboBox>("Combo1")->count(), 5);
}

TEST_F(MainWindowFixture, CloseRequestAsksAndNoKeepsTheWindowOpen)
{
    openWindowFor("888888");
    window->show();
    rec.answers = {false};
    window->close();
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text, "您确认要退出系统吗？");
    EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(rec.recorded[0].title, dep.context().applicationTitle);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dep.context().db.has_value());

    // Escape is a close request too.
    rec.answers = {false};
    window->reject();
    EXPECT_TRUE(window->isVisible());

    rec.answers = {true};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dep.context().db.has_value());
}

TEST_F(MainWindowFixture, ExitButtonAsksOnlyOnce)
{
    openWindowFor("100001");
    window->show();
    rec.answers = {false};
    click("XPButton19");
    EXPECT_TRUE(window->isVisible());

    rec.recorded.clear();
    click("XPButton19");
    EXPECT_EQ(rec.count("您确认要退出系统吗？"), 1);
    EXPECT_EQ(rec.recorded.size(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dep.context().db.has_value());
}

TEST_F(MainWindowFixture, RecordsAreGoneAfterARestart)
{
    openWindowFor("888888");
    addRecord("A1", "衬衫");
    ASSERT_EQ(storedItemNumbers(), QStringList{"A1"});
    window->unload();
    window.reset();

    dep.reopen();
    window = std::make_unique<mainwin::MainWindow>(dep.context());
    EXPECT_TRUE(storedItemNumbers().isEmpty());
    EXPECT_EQ(records().gridRowCount(), 1);
}
