/*
 * Drives the program's main window through the fixture and reads the result back from the widgets,
 * the recorded message boxes and the test database. A test opens the window for a user, acts on
 * controls found by name, then compares what is shown or stored. The checks run from the state
 * after loading, through names, panels and roles, to closing and restarting. The user in the
 * database decides which commands show, and the recorder's answers decide whether a close request
 * goes through, so both must be set before the step that reads them.
 */
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QTableView>

#include "core/app_context.h"
#include "main/control_names.h"
#include "main_window_fixture.h"
#include "ui/progress_bar.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using test::MainWindowFixture;

TEST_F(MainWindowFixture, LoadsWithItsControlsInPlace)
{
    // The row must exist before the window opens: the count of 0 at the end of the test then shows
    // that loading emptied the table, not that it had been empty all along.
    dep.db().execute("insert into 打印数据 (货号, 打印数量) values ('left over', 1)");
    openWindowFor("888888");

    EXPECT_EQ(window->objectName(), "frmMain1");
    EXPECT_EQ(window->size(), QSize(792, 466));
    EXPECT_EQ(window->caption(), dep.context().applicationTitle);
    EXPECT_EQ(label(names::kCurrentUser), "当前用户:888888");
    EXPECT_EQ(label(names::kEditMode), "");

    auto* formats = find<QComboBox>(names::kFormatList);
    // This local shares its name with the namespace alias, yet names::kQuantity below still
    // resolves, because a name before :: is looked up among namespaces and types, not variables.
    QStringList names;
    for (int i = 0; i < formats->count(); ++i)
        names << formats->itemText(i);
    EXPECT_EQ(names, QStringList({"标签1-45*109", "标签2-47*110", "标签3-79*59", "标签4-60*45", "标签5-80*55"}));
    // QComboBox selects the first item added to an empty list by itself, so -1 shows that loading
    // leaves no format chosen.
    EXPECT_EQ(formats->currentIndex(), -1);
    EXPECT_EQ(formats->currentText(), "");

    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(box(i)->text(), "") << i;
    EXPECT_EQ(find<QLineEdit>(names::kQuantity)->text(), "1");
    EXPECT_EQ(find<QLineEdit>(names::kMarkRange)->text(), "1-1");

    // isHidden() reports a widget's own hidden state, whereas isVisible() is also false when the
    // window itself is not on screen, so this check does not depend on the window being shown.
    for (const char* hidden : {names::kLabelPanel, names::kDatePanel, names::kUserPanel, names::kPasswordPanel,
                               names::kStartCalendar, names::kEndCalendar, names::kProgress})
        EXPECT_TRUE(find(hidden)->isHidden()) << hidden;
    EXPECT_FALSE(find(names::kGrid)->isHidden());
    auto* progress = find<ui::ProgressBar>(names::kProgress);
    EXPECT_EQ(progress->text(), "");
    EXPECT_EQ(progress->theme(), 7);
    EXPECT_EQ(progress->textStyle(), 3);
    EXPECT_EQ(progress->textEffect(), 5);
    EXPECT_EQ(find<QGroupBox>(names::kCommandPanel)->title(), "功能");

    // Places in twips / 15 of a few controls from each part of the window.
    struct Place {
        QString name;
        QRect rect;
    };
    // geometry() is relative to the parent widget: a control inside a panel is listed from the
    // panel's corner, not from the window's.
    const Place places[] = {
        {names::kFormatList, {112, 40, 145, 20}},   {names::kProgress, {264, 40, 225, 17}},
        {names::kMarkRange, {624, 60, 89, 18}},     {names::recordBox(1), {88, 104, 313, 25}},
        {names::recordBox(10), {320, 176, 81, 25}}, {names::kQuantity, {88, 288, 65, 25}},
        {names::kGrid, {408, 80, 369, 273}},        {names::kImportRecords, {328, 288, 81, 65}},
        {names::kCommandPanel, {24, 360, 753, 73}}, {names::kExit, {656, 24, 81, 33}},
        {names::kUserPanel, {160, 80, 249, 273}},   {names::kEndCalendar, {32, 72, 289, 185}},
        {names::kDescription, {536, 432, 241, 21}},
    };
    for (const Place& p : places)
        EXPECT_EQ(find(p.name)->geometry(), p.rect) << p.name.toStdString();

    // Nothing typed before this start survives it.
    EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据").toInt(), 0);
    // The grid's row count includes the heading row 0, so an empty list counts 1 and the current
    // row reads 0.
    EXPECT_EQ(records().gridRowCount(), 1);
    EXPECT_EQ(label(names::kCurrentRow), "当前行:0");
}

TEST_F(MainWindowFixture, EveryCommandButtonCarriesItsCaption)
{
    openWindowFor("888888");
    // The runs of spaces inside some captions are part of the expected text, since the comparison
    // is exact.
    const std::pair<const char*, const char*> buttons[] = {
        {names::kPrintAll, "打印全部"},
        {names::kPreview, "预  览"},
        {names::kLabelSettings, "标签设置"},
        {names::kSaveLabelSetting, "保存"},
        {names::kReport, "报   表"},
        {names::kPrintReport, "打  印"},
        {names::kUserAdmin, "用户管理"},
        {names::kSaveUser, "保存用户"},
        {names::kDeleteUsers, "删除用户"},
        {names::kCloseUserPanel, "退    出"},
        {names::kImportUsers, "XLS导入"},
        {names::kExportReport, "导出xls"},
        {names::kNewRecord, "新    增"},
        {names::kImportRecords, "导入打印数据"},
        {names::kDeleteRecords, "删   除"},
        {names::kEmptyList, "清空打印数据"},
        {names::kSaveRecord, "保    存"},
        {names::kInitialise, "系统初始化"},
        {names::kExit, "退  出"},
        {names::kChangePassword, "密码修改"},
        {names::kClosePasswordPanel, "退出"},
        {names::kApplyPassword, "修改"},
        {names::kPrintCurrent, "打印当前"},
        {names::kSelectRange, "选择 "},
    };
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(find<ui::XPButton>(name)->caption(), QString::fromUtf8(caption)) << name;
    for (const char* boxName :
         {names::kLabelLeft, names::kLabelTop, names::kLabelFontSize, names::kStartDate, names::kEndDate,
          names::kUserCode, names::kUserName, names::kUserPassword, names::kNewPassword, names::kLabelWidth})
        find<QLineEdit>(boxName);
    EXPECT_EQ(find<QLineEdit>(names::kUserPassword)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(find<QLineEdit>(names::kNewPassword)->echoMode(), QLineEdit::Password);
}

// Screen readers and the AT-SPI drive find every control by its name: the caption
// without spaces and colon, or the field's name for a box.
TEST_F(MainWindowFixture, EveryControlHasAnAccessibleName)
{
    openWindowFor("888888");
    // findChildren() searches the whole tree, so controls nested in panels are checked as well as
    // those directly on the window.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // qobject_cast gives null for other classes, so labels and plain containers are not asked
        // for a name.
        const bool control = qobject_cast<ui::XPButton*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QGroupBox*>(w) || qobject_cast<QTableView*>(w) || qobject_cast<QCalendarWidget*>(w)
            || qobject_cast<ui::ProgressBar*>(w) || qobject_cast<QComboBox*>(w);
        // Qt's own parts of a control (qt_...) are named by Qt.
        if (control && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
                << w->objectName().toStdString();
    }
    // Samples of both rules: the save button's caption "保    存" must be read out as "保存", while a
    // record box, which has no caption of its own, takes its field's name, such as "货号" for box 0.
    const std::pair<QString, QString> accessibleNames[] = {
        {names::kSaveRecord, "保存"},   {names::kExit, "退出"},
        {names::recordBox(0), "货号"},  {names::recordBox(6), "零售价"},
        {names::kQuantity, "打印数量"}, {names::kLabelWidth, "宽度"},
        {names::kUserPassword, "密码"}, {names::kFormatList, "选择标签格式"},
        {names::kCommandPanel, "功能"}, {names::kStartCalendar, "开始日期日历"},
    };
    for (const auto& [name, accessible] : accessibleNames)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(find(name))->text(QAccessible::Name), accessible)
            << name.toStdString();
}

// A panel lies over whole buttons of the window or clear of them, never over part of one:
// the user panel over the record commands, the label-settings panel over the grid alone.
TEST_F(MainWindowFixture, PanelsCutNoButtonOfTheWindow)
{
    openWindowFor("888888");
    for (const char* panelName : {names::kLabelPanel, names::kUserPanel}) {
        QWidget* panel = find(panelName);
        // Shown first so that the layout is judged with the panel in place, as the user would meet
        // it.
        panel->show();
        for (auto* button : window->findChildren<ui::XPButton*>()) {
            // The panel's own buttons move with it and cannot be cut by it. isVisibleTo() asks
            // whether a button would show once the window does, so buttons in the other, hidden
            // panel are skipped too.
            if (panel->isAncestorOf(button) || !button->isVisibleTo(window.get()))
                continue;
            // The button is mapped to window coordinates, while the panel's geometry is in its
            // parent's, so the two compare correctly as long as the panel sits directly on the
            // window.
            const QRect at(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            // An empty intersection means clear of the panel, and one equal to the button means
            // wholly under it. By the places in the first test, taken as window coordinates, the
            // user panel spans x 160 to 408 and y 80 to 352, and the import button 328 to 408 and
            // 288 to 352: the intersection is the whole button. Moving the button one pixel right
            // would fail.
            const QRect covered = at.intersected(panel->geometry());
            EXPECT_TRUE(covered.isEmpty() || covered == at)
                << panelName << " cuts " << button->objectName().toStdString();
        }
        // Hidden again before the next pass, otherwise this panel's buttons would count as visible
        // buttons of the window.
        panel->hide();
    }
}

TEST_F(MainWindowFixture, RoleRuleShowsAdministratorCommandsOnlyToTheAdministrator)
{
    const char* adminOnly[] = {names::kInitialise, names::kUserAdmin, names::kReport, names::kLabelSettings};
    const char* everyone[] = {names::kChangePassword, names::kPreview, names::kPrintCurrent, names::kPrintAll,
                              names::kExit};
    // The user is a QVariant so that a null value, meaning no current user, can be a case beside
    // the strings.
    struct Case {
        QVariant user;
        bool admin;
    };
    // The user code must match exactly: a leading space is not trimmed away, and a null user gets
    // the ordinary user's commands.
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

// The administrator is stored first and the table renamed afterwards, so the commands could only
// show if the read had succeeded. A failed read must therefore count as not being the
// administrator, leave the name after the colon empty and let loading go on.
TEST_F(MainWindowFixture, UnreadableCurrentUserHidesTheAdministratorCommands)
{
    dep.db().execute("update 公司信息 set cuuser = '888888'");
    dep.db().execute("alter table 公司信息 rename to 公司信息_old");
    window = std::make_unique<mainwin::MainWindow>(dep.context());
    EXPECT_TRUE(find(names::kInitialise)->isHidden());
    EXPECT_TRUE(find(names::kUserAdmin)->isHidden());
    EXPECT_EQ(label(names::kCurrentUser), "当前用户:");
    // The other load steps still ran.
    EXPECT_EQ(find<QComboBox>(names::kFormatList)->count(), 5);
}

TEST_F(MainWindowFixture, CloseRequestAsksAndNoKeepsTheWindowOpen)
{
    openWindowFor("888888");
    window->show();
    // The recorder replies to a question from this list: false stands for No, true for Yes. It has
    // to be filled before close(), which asks at once.
    rec.answers = {false};
    window->close();
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text, "您确认要退出系统吗？");
    EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Warning);
    EXPECT_EQ(rec.recorded[0].title, dep.context().applicationTitle);
    EXPECT_TRUE(window->isVisible());
    // The connection must outlive a refused close, because the window goes on working with it;
    // after a Yes it is released together with the window.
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
    click(names::kExit);
    EXPECT_TRUE(window->isVisible());

    // No answer is set for the second click, and the window still closes, so the recorder's reply
    // once the list is used up is a Yes. Clearing the record keeps the question of the first click
    // out of the counts below.
    rec.recorded.clear();
    click(names::kExit);
    // One question in total: the close that follows the button's own question must not ask again.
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
    // The order mimics a program restart: the first window unloads and is destroyed before the
    // database is reopened, and the second window is built on the reopened one. Its loading is
    // what empties the table.
    window->unload();
    window.reset();

    dep.reopen();
    window = std::make_unique<mainwin::MainWindow>(dep.context());
    EXPECT_TRUE(storedItemNumbers().isEmpty());
    EXPECT_EQ(records().gridRowCount(), 1);
}
