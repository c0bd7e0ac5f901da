/*
 * Exercises the record list of the main window: the grid, the boxes that show its current row, and
 * the commands that save, mark, delete and empty records. The tests act as a user would, with
 * clicks on grid cells and buttons, then compare the boxes, the row marks and the table in the
 * database. Grid rows count from 1 because row 0 is the heading, while the model behind the grid
 * counts from 0. A refresh rereads the table and drops the marks, so tests that need marks again
 * set them anew.
 */
#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QTableView>
#include <QTest>

#include "main/control_names.h"
#include "main/query_table_model.h"
#include "main_window_fixture.h"
#include "support/window_driver.h"

namespace names = bexil::mainwin::names;

using namespace bexil;

namespace {

// Opens the window as the administrator before a test and adds helpers that take grid rows,
// converting them to model rows in one place.
class RecordListTest : public test::MainWindowFixture {
protected:
    void SetUp() override { openWindowFor("888888"); }

    // Three records A1, B2, C3, shown in this order.
    void addThree()
    {
        // The grid order is asserted here because later tests address the records by row. A failed
        // ASSERT leaves only this helper, not the test that called it.
        addRecord("A1", "衬衫");
        addRecord("B2", "长裤");
        addRecord("C3", "外套");
        ASSERT_EQ(gridItemNumbers(), QStringList({"A1", "B2", "C3"}));
    }
    QList<int> marked() { return records().markedRows(); }
    QColor cellColour(int gridRow, int column)
    {
        // Grid row 2 is model row 1; columns are not shifted, and column 0 is the hidden one.
        return records().model()->index(gridRow - 1, column).data(Qt::BackgroundRole).value<QColor>();
    }
    QPoint cellCentre(int gridRow)
    {
        auto* grid = records().grid();
        // Column 1 is used because column 0 is hidden and has no visible rectangle to click in.
        return grid->visualRect(records().model()->index(gridRow - 1, 1)).center();
    }
    // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates,
    // so clicks must be sent there and not to the grid itself.
    QWidget* viewport() { return records().grid()->viewport(); }
    void doubleClickRow(int gridRow, Qt::MouseButton button = Qt::LeftButton)
    {
        test::doubleClick(viewport(), cellCentre(gridRow), button);
    }
};

}  // namespace

TEST_F(RecordListTest, NewSaveShowsTheListInEditMode)
{
    click(names::kNewRecord);
    EXPECT_EQ(label(names::kEditMode), "新增");
    // A 500-character name shows that long text is stored and shown uncut; the quote and the SQL
    // fragment below show that typed text reaches the database as data, not as part of a
    // statement.
    const QString longName = QString(500, QChar(0x5B57));
    const QString texts[11] = {"A'1", longName, "上海", "XL", "件", "棉", "12.50", "'; drop table 打印数据; --",
                               "1",   "2",      "3"};
    for (int i = 0; i < 11; ++i)
        box(i)->setText(texts[i]);
    find<QLineEdit>(names::kQuantity)->setText("5");
    click(names::kSaveRecord);

    const auto rows =
        dep.db().query("select 货号, 品名, 产地, 规格, 单位, 材质, 零售价, 降价原因, 类, 种, 品, 打印数量 "
                       "from 打印数据");
    ASSERT_EQ(rows.size(), 1);
    // The price is stored as typed, "12.50"; the shorter "12.5" appears only when the box is
    // filled from the row, as checked further down.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(rows.rows[0][i].toString(), texts[i]) << i;
    EXPECT_EQ(rows.rows[0][11].toInt(), 5);

    EXPECT_EQ(records().gridRowCount(), 2);
    EXPECT_EQ(records().cellText(1, 2), longName);
    EXPECT_TRUE(records().rowKey(1).isValid());
    EXPECT_TRUE(records().grid()->isColumnHidden(0));
    EXPECT_EQ(records().model()->headerData(1, Qt::Horizontal).toString(), "货号");
    // Saving a new record leaves the window editing that same record, so a second Save would
    // change it rather than add another.
    EXPECT_EQ(label(names::kEditMode), "编辑");
    EXPECT_EQ(label(names::kCurrentRow), "当前行:1");
    EXPECT_EQ(box(0)->text(), "A'1");
    EXPECT_EQ(box(6)->text(), "12.5");
    EXPECT_EQ(box(7)->text(), texts[7]);
    EXPECT_EQ(find<QLineEdit>(names::kQuantity)->text(), "5");
    EXPECT_TRUE(rec.recorded.isEmpty());
}

TEST_F(RecordListTest, PriceShowsInItsNumberForm)
{
    // The number at the start of the text counts and the rest is dropped: "3.5元" shows 3.5. Text
    // without a leading number, and empty text, show 0.
    const std::pair<const char*, const char*> cases[] = {{"12.50", "12.5"}, {"", "0"},        {"abc", "0"},
                                                         {"8", "8"},        {"3.5元", "3.5"}, {"-0.50", "-0.5"}};
    for (const auto& [stored, shown] : cases) {
        // With a single row left, the refresh can only fill the box from the case at hand.
        dep.db().execute("delete from 打印数据");
        dep.db().execute("insert into 打印数据 (货号, 零售价, 打印数量) values ('p', ?, 1)", {QString(stored)});
        records().RefreshPrintDataList();
        EXPECT_EQ(box(6)->text(), QString::fromUtf8(shown)) << stored;
    }
}

TEST_F(RecordListTest, SaveInEditModeChangesTheRowShown)
{
    addThree();
    // The click decides which record Save will write: it fills the boxes from row 2 and keeps the
    // mode at editing.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellCentre(2));
    EXPECT_EQ(label(names::kCurrentRow), "当前行:2");
    EXPECT_EQ(box(0)->text(), "B2");
    EXPECT_EQ(label(names::kEditMode), "编辑");

    // Marking other rows in between does not change which record is saved.
    find<QLineEdit>(names::kMarkRange)->setText("1-3");
    click(names::kSelectRange);
    box(1)->setText("牛仔裤");
    click(names::kSaveRecord);
    EXPECT_EQ(storedItemNumbers(), QStringList({"A1", "B2", "C3"}));
    EXPECT_EQ(dep.db().scalar("select 品名 from 打印数据 where 货号 = 'B2'").toString(), "牛仔裤");
    EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据").toInt(), 3);
    // Save refreshes the list, and the marks set by 1-3 go with it.
    EXPECT_TRUE(marked().isEmpty());
}

// The list still shows C3 when its record is deleted directly in the database. Save then finds no
// record to change and must add one, so that what the boxes hold is not lost.
TEST_F(RecordListTest, SaveOfARowDeletedMeanwhileAddsIt)
{
    addThree();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellCentre(3));
    dep.db().execute("delete from 打印数据 where 货号 = 'C3'");
    click(names::kSaveRecord);
    EXPECT_EQ(storedItemNumbers(), QStringList({"A1", "B2", "C3"}));
}

TEST_F(RecordListTest, RefusedSaveShowsTheNoticeAndChangesNothing)
{
    addThree();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellCentre(2));
    // None of these is a number: letters, nothing at all, and a Chinese numeral.
    for (const char* quantity : {"abc", "", "两"}) {
        SCOPED_TRACE(quantity);
        // Cleared on each pass so that the size check counts this refusal alone.
        rec.recorded.clear();
        box(1)->setText("changed");
        find<QLineEdit>(names::kQuantity)->setText(QString::fromUtf8(quantity));
        click(names::kSaveRecord);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
        EXPECT_EQ(rec.recorded[0].heading, "数据保存");
        EXPECT_EQ(rec.recorded[0].text, "请检查输入的数据");
        EXPECT_TRUE(rec.recorded[0].autoClose);
        EXPECT_EQ(rec.recorded[0].intervalMs, 2000);
        // Not refreshed: the boxes keep what was typed.
        EXPECT_EQ(box(1)->text(), "changed");
        EXPECT_EQ(dep.db().scalar("select 品名 from 打印数据 where 货号 = 'B2'").toString(), "长裤");
    }
    // New mode is held to the same check: Save with nothing filled in adds no record.
    click(names::kNewRecord);
    click(names::kSaveRecord);
    EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据").toInt(), 3);
}

TEST_F(RecordListTest, RangeMarkingTogglesRowsAndIgnoresBadRanges)
{
    addThree();
    auto* range = find<QLineEdit>(names::kMarkRange);
    // Ranges that mark nothing: an end that is not greater than the start (1-1 and 3-2), a start
    // before row 1, and text that is no range.
    for (const char* nothing : {"1-1", "3-2", "0-4", "abc", ""}) {
        range->setText(QString::fromUtf8(nothing));
        click(names::kSelectRange);
        EXPECT_TRUE(marked().isEmpty()) << nothing;
    }
    // Both ends belong to the range, and an end past the list is tolerated: with three records,
    // 2-4 marks rows 2 and 3.
    range->setText("2-4");
    click(names::kSelectRange);
    EXPECT_EQ(marked(), QList<int>({2, 3}));
    // The marks are indexed by grid row, with entry 0 for the heading and one unused entry after
    // the last record, which makes five for three records.
    EXPECT_EQ(records().RowMarks(), QList<bool>({false, false, true, true, false}));
    EXPECT_EQ(cellColour(2, 1), QColor(Qt::red));
    EXPECT_EQ(cellColour(2, 12), QColor(Qt::red));
    EXPECT_EQ(cellColour(1, 1), QColor(Qt::white));

    // A range toggles rather than sets: row 1 goes on, row 2 goes off, and row 3 lies outside and
    // keeps its mark, leaving 1 and 3.
    range->setText("1-2");
    click(names::kSelectRange);
    EXPECT_EQ(marked(), QList<int>({1, 3}));
    EXPECT_EQ(cellColour(2, 1), QColor(Qt::white));
}

TEST_F(RecordListTest, DoubleAndRightClicksToggleARow)
{
    addThree();
    doubleClickRow(2);
    EXPECT_EQ(marked(), QList<int>({2}));
    doubleClickRow(2);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(cellColour(2, 3), QColor(Qt::white));

    // A right click toggles on a single click and also makes the row current.
    QTest::mouseClick(viewport(), Qt::RightButton, {}, cellCentre(3));
    EXPECT_EQ(marked(), QList<int>({3}));
    EXPECT_EQ(records().currentRow(), 3);
    QTest::mouseClick(viewport(), Qt::RightButton, {}, cellCentre(3));
    EXPECT_TRUE(marked().isEmpty());

    // A right double-click is two right clicks: the row ends as it was.
    doubleClickRow(1, Qt::RightButton);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(cellColour(1, 3), QColor(Qt::white));
    EXPECT_EQ(records().currentRow(), 1);
    // The left double-click marks row 2 once; the right one toggles it off and on again, so the
    // mark is still there.
    doubleClickRow(2);
    doubleClickRow(2, Qt::RightButton);
    EXPECT_EQ(marked(), QList<int>({2}));
}

TEST_F(RecordListTest, SelectedRowShowsItsMark)
{
    addThree();
    // Row 2 goes last so that it is both marked and current, while row 3 is marked without being
    // selected. The two cases must look different.
    doubleClickRow(3);
    doubleClickRow(2);
    ASSERT_EQ(marked(), QList<int>({2, 3}));
    ASSERT_EQ(records().currentRow(), 2);
    // The colour of a cell away from its short text.
    auto shown = [&](int gridRow) {
        // The pixel is read from a rendered picture, so it includes the selection colour that the
        // model's background role does not show. Four pixels in from the right edge stays clear of
        // short text. The position fits the picture only at a scale of one image pixel per logical
        // pixel.
        const QRect cell = records().grid()->visualRect(records().model()->index(gridRow - 1, 1));
        return QColor(viewport()->grab().toImage().pixel(cell.right() - 4, cell.center().y()));
    };
    // Red has to lead green and blue by more than 40, which accepts a blend of the mark with the
    // selection colour but not white, grey or blue.
    auto reddish = [](const QColor& c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; };

    const QColor markedSelected = shown(2);
    EXPECT_TRUE(reddish(markedSelected)) << markedSelected.name().toStdString();
    EXPECT_NE(markedSelected, QColor(Qt::red));
    EXPECT_EQ(shown(3), QColor(Qt::red));
    EXPECT_EQ(shown(1), QColor(Qt::white));

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellCentre(1));
    const QColor plainSelected = shown(1);
    EXPECT_FALSE(reddish(plainSelected)) << plainSelected.name().toStdString();
    EXPECT_NE(plainSelected, QColor(Qt::white));
    EXPECT_EQ(shown(2), QColor(Qt::red));
}

TEST_F(RecordListTest, HugeTextShowsCutInTheGrid)
{
    const QString huge(10'000'000, QLatin1Char('x'));
    dep.db().execute("insert into 打印数据 (货号, 品名, 打印数量) values ('A1', ?, 1)", {huge});
    records().RefreshPrintDataList();
    const QString shown = records().model()->index(0, 2).data().toString();
    // The limit includes the ellipsis: the shown text is the first kGridTextLength - 1 characters
    // plus U+2026. Only the display is cut; cellText() still returns the full text.
    ASSERT_EQ(shown.size(), mainwin::kGridTextLength);
    EXPECT_EQ(shown, huge.left(mainwin::kGridTextLength - 1) + QChar(0x2026));
    EXPECT_EQ(records().cellText(1, 2), huge);
    EXPECT_EQ(records().model()->index(0, 1).data().toString(), "A1");
    // Painting it is quick: the grid shows the row.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(viewport()->grab().isNull());
}

// Because a range toggles, a second run would undo the first and leave nothing marked, so marks on
// 2 and 3 prove a single run.
TEST_F(RecordListTest, DoubleClickOnACommandButtonRunsItOnce)
{
    addThree();
    find<QLineEdit>(names::kMarkRange)->setText("2-3");
    test::doubleClick(find(names::kSelectRange), {10, 10});
    EXPECT_EQ(marked(), QList<int>({2, 3}));
}

// Dragging in a table view would normally carry the selection along to row 3. Here the row pressed
// stays current, alone selected and shown in the boxes.
TEST_F(RecordListTest, ReleaseEndsTheSelectionOnTheRowPressed)
{
    addThree();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, cellCentre(1));
    QTest::mouseMove(viewport(), cellCentre(3));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cellCentre(3));
    EXPECT_EQ(records().currentRow(), 1);
    EXPECT_EQ(records().grid()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(box(0)->text(), "A1");
}

TEST_F(RecordListTest, DeleteRemovesOnlyTheMarkedRows)
{
    addThree();
    // Nothing is marked yet; the current row alone must not be deleted.
    click(names::kDeleteRecords);
    EXPECT_EQ(storedItemNumbers(), QStringList({"A1", "B2", "C3"}));

    doubleClickRow(1);
    doubleClickRow(3);
    // Starting a new record after marking must keep the marked rows from being deleted: the delete
    // that follows removes nothing, clears the marks and returns to editing.
    click(names::kNewRecord);
    click(names::kDeleteRecords);
    EXPECT_EQ(storedItemNumbers(), QStringList({"A1", "B2", "C3"}));
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(label(names::kEditMode), "编辑");

    doubleClickRow(1);
    doubleClickRow(3);
    click(names::kDeleteRecords);
    EXPECT_EQ(storedItemNumbers(), QStringList{"B2"});
    EXPECT_EQ(gridItemNumbers(), QStringList{"B2"});
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(rec.recorded.isEmpty());
}

TEST_F(RecordListTest, AListOfManyBlocksShowsEveryRecordInKeyOrderAndDeletesTheMarkedOnes)
{
    // The query numbers the records 1 to 1000, and removing A2 and A500 leaves gaps. 998 records
    // plus the heading give 999 grid rows. Row 2 is already A3, and past both gaps a row is two
    // behind its number, so row 600 holds A602.
    dep.db().execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
                     "insert into 打印数据 (货号, 打印数量) select 'A' || i, 1 from n");
    dep.db().execute("delete from 打印数据 where 货号 in ('A2', 'A500')");
    records().RefreshPrintDataList();
    ASSERT_EQ(records().gridRowCount(), 999);
    EXPECT_EQ(records().cellText(2, 1), "A3");
    EXPECT_EQ(records().cellText(998, 1), "A1000");
    EXPECT_EQ(records().recordShownFor(600).text(data::kRecordFields[0]), "A602");

    // Rows 997 and 998 hold A999 and A1000. After they are deleted, 996 records remain and the
    // last row, 996, holds A998.
    find<QLineEdit>("Text13")->setText("997-998");
    click("XPButton24");
    // Moving to the far end of the list makes rows far from the marked ones be read, and the marks
    // must survive that.
    records().setCurrentRow(1);
    EXPECT_EQ(records().cellText(1, 1), "A1");
    click("XPButton15");
    EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据").toInt(), 996);
    EXPECT_EQ(records().gridRowCount(), 997);
    EXPECT_EQ(records().cellText(996, 1), "A998");
}

// The command empties table and grid at once, without asking first.
TEST_F(RecordListTest, EmptyListClearsTableAndGrid)
{
    addThree();
    click(names::kEmptyList);
    EXPECT_TRUE(storedItemNumbers().isEmpty());
    EXPECT_EQ(records().gridRowCount(), 1);
    EXPECT_TRUE(rec.recorded.isEmpty());
}

TEST_F(RecordListTest, UserListInTheGridFillsTheUserBoxes)
{
    addThree();
    dep.db().execute("insert into company (识别代码, 名称, 密码) values ('100001', '张三', 'hash')");
    find<QGroupBox>(names::kUserPanel)->show();
    // The pairs are a column and its width in twips: a width of 0 hides the column, and 2500 / 15
    // gives 166 whole pixels.
    records().showRows(dep.db().query("select * from company"), mainwin::GridContent::Users,
                       {{0, 0}, {3, 0}, {2, 2500}});
    EXPECT_EQ(records().content(), mainwin::GridContent::Users);
    EXPECT_TRUE(records().grid()->isColumnHidden(3));
    EXPECT_FALSE(records().grid()->isColumnHidden(2));
    EXPECT_EQ(records().grid()->columnWidth(2), 166);
    // Typed beforehand to show that showing a user empties the password box instead of leaving old
    // input or filling in the stored value. The record boxes keep A1, since a user row fills only
    // the user boxes.
    find<QLineEdit>(names::kUserPassword)->setText("typed");
    records().ShowCurrentRow();
    EXPECT_EQ(find<QLineEdit>(names::kUserCode)->text(), "100001");
    EXPECT_EQ(find<QLineEdit>(names::kUserName)->text(), "张三");
    EXPECT_EQ(find<QLineEdit>(names::kUserPassword)->text(), "");
    EXPECT_EQ(box(0)->text(), "A1");

    // The record delete leaves users alone.
    records().toggleRow(1);
    // A row is marked, but the grid holds users, so the command must not take that mark for a
    // record's.
    click(names::kDeleteRecords);
    EXPECT_EQ(storedItemNumbers(), QStringList({"A1", "B2", "C3"}));

    find<QGroupBox>(names::kUserPanel)->hide();
    records().RefreshPrintDataList();
    EXPECT_EQ(records().content(), mainwin::GridContent::Records);
    // The column hidden for the user list has to come back with the records.
    EXPECT_FALSE(records().grid()->isColumnHidden(3));
    EXPECT_EQ(gridItemNumbers(), QStringList({"A1", "B2", "C3"}));
}

TEST_F(RecordListTest, RecordBoxesSelectAllOnFocusAndClick)
{
    window->show();
    window->activateWindow();
    // Focus events are delivered only in an active window, so the test waits for activation before
    // it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box(1)->setText("品名文字");
    box(1)->setFocus();
    // Runs pending events first, so a selection made after the focus change has taken place before
    // it is read.
    QApplication::processEvents();
    EXPECT_EQ(box(1)->selectedText(), "品名文字");

    int clicked = -1;
    QObject::connect(&records(), &mainwin::RecordList::recordBoxClicked, [&](int i) { clicked = i; });
    auto* quantity = find<QLineEdit>(names::kQuantity);
    quantity->setText("12");
    QTest::mouseClick(quantity, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(quantity->selectedText(), "12");
    // The quantity box selects its text like the record boxes but is not one of them, so no index
    // is signalled and the starting value of -1 stays.
    EXPECT_EQ(clicked, -1);
    QTest::mouseClick(box(4), Qt::LeftButton);
    EXPECT_EQ(clicked, 4);
}
