/*
 * Drives the import commands through a whole main window and checks what the user would see. The
 * fixture replaces the workbook chooser with one that returns a preset path, so a test sets that
 * path, clicks a button by its name and then compares the recorded notices, the list, the edit
 * boxes and the progress bar. The replaced chooser is shared by the whole process, so it is
 * installed before each window opens and taken out again afterwards. The last test opens the real
 * file dialog and answers it from a timer.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "admin/admin_commands.h"
#include "imports/import_commands.h"
#include "imports/qstring_printer.h"
#include "imports/workbook_chooser.h"
#include "main/control_names.h"
#include "main/main_window_fixture.h"
#include "support/test_paths.h"
#include "ui/progress_bar.h"

namespace names = bexil::mainwin::names;

using namespace bexil;

namespace {

class ImportCommands : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        // The chosen path is read at the moment of the click, so a test can set it at any time
        // before. Left unset it is empty, which stands for a cancelled dialog.
        imports::setWorkbookChooser([this](QWidget*, const QString& folder) {
            chooserFolders << folder;
            return chosen;
        });
        openWindowFor("888888");
        imports::attachImportCommands(*window);
        admin::attachAdminCommands(*window);
    }
    // The installed function captures this fixture, which is gone after the test; it must not stay
    // behind for the next caller.
    void TearDown() override { imports::setWorkbookChooser({}); }
    void chooseFormat() { find<QComboBox>(names::kFormatList)->setCurrentIndex(0); }
    ui::ProgressBar* bar() { return find<ui::ProgressBar>(names::kProgress); }

    QString chosen;
    // One entry for each time a file was asked for, so an empty list proves that a command stopped
    // before the chooser.
    QStringList chooserFolders;
};

TEST_F(ImportCommands, PrintDataImportNeedsALabelFormatFirst)
{
    // A good workbook is on offer, so the empty table at the end comes from the missing format and
    // not from a cancelled choice.
    chosen = test::fixturePath("items.xls");
    click(names::kImportRecords);
    EXPECT_EQ(rec.texts(), QStringList({"请选择打印的标签类型"}));
    EXPECT_EQ(rec.recorded[0].heading, "");
    EXPECT_EQ(rec.recorded[0].intervalMs, 1000);
    EXPECT_TRUE(chooserFolders.isEmpty());
    EXPECT_TRUE(storedItemNumbers().isEmpty());
}

TEST_F(ImportCommands, CancelledChoiceChangesNothing)
{
    // With a format chosen the command gets past its first check and reaches the chooser, which
    // returns the empty path.
    chooseFormat();
    addRecord("OLD", "旧");
    click(names::kImportRecords);
    EXPECT_EQ(chooserFolders, QStringList({dep.context().paths.programFolder}));
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_EQ(storedItemNumbers(), QStringList({"OLD"}));
    EXPECT_TRUE(bar()->isHidden());
}

// Notes whether the progress bar showed the workbook while each notice was up.
class BarWatchingPrompts : public test::RecordingPrompts {
public:
    explicit BarWatchingPrompts(ui::ProgressBar* bar) : bar_(bar) {}
    void showNotice(const QString& heading, const QString& message, bool autoClose, int intervalMs) override
    {
        // Sampled while the notice is being raised. A hidden bar adds an empty string, so the list
        // keeps one entry per notice either way.
        barShown << (bar_->isVisible() ? bar_->text() : QString());
        RecordingPrompts::showNotice(heading, message, autoClose, intervalMs);
    }
    QStringList barShown;

private:
    ui::ProgressBar* bar_;
};

TEST_F(ImportCommands, ImportedRecordsAppearInTheList)
{
    // isVisible() is true only if the parents are shown too; without this the watcher would note
    // empty strings.
    window->show();
    BarWatchingPrompts watch(bar());
    chooseFormat();
    chosen = test::fixturePath("items.xlsx");
    click(names::kImportRecords);

    EXPECT_EQ(gridItemNumbers(), QStringList({"A001", "A002", "A004", "1005", "A006"}));
    EXPECT_EQ(watch.texts(), QStringList({"无商品货号，忽略！", "导入完毕！"}));
    // Two notices, two samples: the bar still shows the path at the closing notice and is hidden
    // after it.
    EXPECT_EQ(watch.barShown, QStringList({chosen, chosen}));
    EXPECT_TRUE(bar()->isHidden());
    EXPECT_EQ(bar()->text(), chosen);
    EXPECT_EQ(bar()->value(), 100);
    // The list shows its current row in the boxes.
    EXPECT_EQ(box(0)->text(), "A001");
    EXPECT_EQ(box(6)->text(), "12.5");
}

TEST_F(ImportCommands, WorkbookThatCannotBeReadLeavesTheListAsItWas)
{
    chooseFormat();
    addRecord("OLD", "旧");
    chosen = test::fixturePath("not_a_workbook.xls");
    click(names::kImportRecords);

    EXPECT_EQ(rec.texts(), QStringList({"数据格式有误，请检查！", "导入完毕！"}));
    EXPECT_EQ(gridItemNumbers(), QStringList({"OLD"}));
    EXPECT_TRUE(bar()->isHidden());
}

TEST_F(ImportCommands, UserImportRefreshesTheUserList)
{
    // The user panel is opened first, so the import has a list on screen to refresh.
    click(names::kUserAdmin);
    chosen = test::fixturePath("users.xls");
    click(names::kImportUsers);

    EXPECT_EQ(rec.texts(), QStringList({"管理员 888888 不从工作簿导入，未作改动", "导入完毕！"}));
    EXPECT_FALSE(find(names::kUserPanel)->isHidden());
    QStringList codes;
    // Row 0 is the heading row of the grid, so the codes start at row 1.
    for (int r = 1; r < records().gridRowCount(); ++r)
        codes << records().cellText(r, 1);
    EXPECT_EQ(codes, QStringList({"1001", "1002"}));
    EXPECT_EQ(find<QLineEdit>(names::kUserCode)->text(), "1001");
    EXPECT_EQ(find<QLineEdit>(names::kUserName)->text(), "张三");
}

TEST(WorkbookDialog, StartsInTheFolderWithTitleAndFiltersShowingBothFormats)
{
    const QString folder = test::fixturePath("");
    QString title, directory, filter;
    QStringList filters, shown;
    // The dialog runs its own event loop and blocks the call below; a timer still fires in that
    // loop and can inspect the dialog.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The files listed under the filter chosen at first, once the folder is read.
        auto* list = dialog->findChild<QAbstractItemView*>("listView");
        QStringList names;
        for (int r = 0; list && r < list->model()->rowCount(list->rootIndex()); ++r)
            names << list->model()->index(r, 0, list->rootIndex()).data().toString();
        // The folder is read in the background, so the first ticks may find an incomplete list.
        // Returning here tries again 20 ms later.
        if (!names.contains("items.xls"))
            return;
        shown = names;
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        filter = dialog->selectedNameFilter();
        directory = dialog->directory().absolutePath();
        // Ends the dialog's loop as a cancel, which gives the empty path expected below. Later
        // ticks find no modal dialog and return.
        dialog->reject();
    });
    answer.start(20);

    EXPECT_EQ(imports::chooseWorkbookByDialog(nullptr, folder), "");
    EXPECT_EQ(title, "选择文件...");
    EXPECT_EQ(filters, QStringList({"Excel 工作簿 (*.xls *.xlsx)", "*.xls", "*.xlsx"}));
    EXPECT_EQ(filter, filters.value(0));
    EXPECT_TRUE(shown.contains("items.xlsx")) << shown.join(' ').toStdString();
    EXPECT_FALSE(shown.contains("make_workbooks.pl"));
    EXPECT_EQ(directory, QDir(folder).absolutePath());
}

}  // namespace
