/*
 * Drives the statistics commands of a main window through its own widgets and checks what the user
 * would meet: prompts, panel, calendars, preview, progress bar, workbook and the period table. The
 * fixture builds a window on a temporary database holding the June log and replaces the commands'
 * printer and file-choice hooks with lambdas. Those lambdas read fixture members when called, so a
 * test steers the next click by setting the page size or the chosen path first. Prompts land in a
 * recorder, which tests clear when an earlier step has already filled it.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

#include "main/control_names.h"
#include "main/main_window.h"
#include "report_ui/pages_view.h"
#include "report_ui/report_preview.h"
#include "sheets/workbook_reader.h"
#include "stats/stats_commands.h"
#include "stats_fixture.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/window_driver.h"
#include "ui/progress_bar.h"
#include "ui/xp_button.h"

namespace names = bexil::mainwin::names;

using namespace bexil;

namespace {

// A4 in twips, 1440 to the inch: 210 mm / 25.4 * 1440 = 11905.5, rounded to 11906, and 297 mm
// gives 16838.
const QSize kA4Twips(11906, 16838);

// googletest builds a new fixture for each test, so table drops, bulk inserts and changed hooks do
// not leak into the next one.
class StatsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::addJuneLog(dep.db());
        dep.db().execute("update 公司信息 set cuuser = '888888'");
        window = std::make_unique<mainwin::MainWindow>(dep.context());
        // Attaching must come before the lookup below, which fetches the commands object belonging
        // to this window. If the lookup gives null, the ASSERT ends SetUp and googletest skips the
        // test body, so no test dereferences a null pointer.
        stats::attachStatsCommands(*window);
        commands = stats::statsCommands(*window);
        ASSERT_TRUE(commands);
        commands->defaultPrinterName = [] { return QStringLiteral("Office"); };
        // Captures this rather than a copy of the size, so a test can change the paper between two
        // clicks.
        commands->reportPrinter = [this] { return stats::ReportPrinter{"Office", page}; };
        // Records each proposed path, so the size of the list tells how often the user would have
        // been asked. An empty chosenPath plays the cancelled dialog.
        commands->chooseExportFile = [this](const QString& proposed) {
            proposedPaths << proposed;
            return chosenPath;
        };
    }
    template <class T = QWidget> T* find(const char* name) const
    {
        // EXPECT and not ASSERT, because ASSERT only compiles in functions returning void. A
        // missing name is logged and null is returned, which most callers dereference at once, so
        // the name must exist in the window.
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Emits the button's signal directly, so no mouse event, position or shown window is needed.
    // The call returns when the connected slots have finished.
    void click(const char* button) { emit find<ui::XPButton>(button)->Click(); }
    void setPeriod(const QString& start, const QString& end)
    {
        find<QLineEdit>(names::kStartDate)->setText(start);
        find<QLineEdit>(names::kEndDate)->setText(end);
    }
    void focus(const char* box)
    {
        // Delivers the event straight to the box. Real focus would need a shown, active window,
        // which the fixture does not make.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(find(box), &in);
    }

    // Declared before the window, and therefore destroyed after it, because the window is built on
    // this deployment's context.
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    std::unique_ptr<mainwin::MainWindow> window;
    // Looked up from the window and not deleted here; valid as long as the window lives.
    stats::StatsCommands* commands = nullptr;
    QSize page = kA4Twips;
    QTemporaryDir out;
    QString chosenPath;
    QStringList proposedPaths;
};

}  // namespace

TEST_F(StatsCommandsTest, ReportButtonTogglesThePanelAndResetsBothDates)
{
    // The unpadded form the date boxes use: 1 June 2014 is 2014/6/1, not 2014/06/01.
    const QString today = QDate::currentDate().toString("yyyy/M/d");
    setPeriod("2014/6/1", "2014/6/30");
    click(names::kReport);
    // isHidden() asks about the widget's own state. isVisible() would be false here even for an
    // open panel, because the window around it is not shown.
    EXPECT_FALSE(find(names::kDatePanel)->isHidden());
    EXPECT_EQ(find<QLineEdit>(names::kStartDate)->text(), today);
    EXPECT_EQ(find<QCalendarWidget>(names::kEndCalendar)->selectedDate(), QDate::currentDate());
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, "你目前选择的打印机为:");
    EXPECT_EQ(rec.recorded[0].text, "Office");
    EXPECT_TRUE(rec.recorded[0].autoClose);
    EXPECT_EQ(rec.recorded[0].intervalMs, 2000);

    // Dates typed while the panel is open must be lost on closing as well, so the boxes are filled
    // again before the second click.
    setPeriod("2014/6/1", "2014/6/30");
    click(names::kReport);
    EXPECT_TRUE(find(names::kDatePanel)->isHidden());
    EXPECT_EQ(find<QLineEdit>(names::kStartDate)->text(), today);
    EXPECT_EQ(find<QLineEdit>(names::kEndDate)->text(), today);
    // Still the one prompt from opening: closing the panel does not announce the printer.
    EXPECT_EQ(rec.recorded.size(), 1);
}

TEST_F(StatsCommandsTest, CalendarsFollowTheFocusAndWriteTheChosenDay)
{
    click(names::kReport);
    auto* c1 = find<QCalendarWidget>(names::kStartCalendar);
    auto* c2 = find<QCalendarWidget>(names::kEndCalendar);
    // Focus on one date box opens its calendar and closes the other. Picking a day writes it into
    // the box and closes the calendar, which is why both are hidden before the end date's turn.
    focus(names::kStartDate);
    EXPECT_FALSE(c1->isHidden());
    EXPECT_TRUE(c2->isHidden());
    emit c1->clicked(QDate(2014, 6, 1));
    EXPECT_EQ(find<QLineEdit>(names::kStartDate)->text(), "2014/6/1");
    EXPECT_TRUE(c1->isHidden());
    focus(names::kEndDate);
    EXPECT_TRUE(c1->isHidden());
    EXPECT_FALSE(c2->isHidden());
    emit c2->clicked(QDate(2014, 6, 30));
    EXPECT_EQ(find<QLineEdit>(names::kEndDate)->text(), "2014/6/30");
    EXPECT_TRUE(c2->isHidden());
}

TEST_F(StatsCommandsTest, PrintShowsTheModalPreviewOfThePeriod)
{
    click(names::kReport);
    // Opening the panel recorded the printer notice. It is dropped so that the empty check after
    // printing speaks for the print alone.
    rec.recorded.clear();
    setPeriod("2014/6/1", "2014/6/30");
    QString title;
    bool modal = false;
    int pages = 0;
    // The starting values differ from the expected ones, so the checks cannot pass unless the
    // timer really saw a preview.
    report::PagesView::ZoomMode zoom = report::PagesView::CustomZoom;
    // The preview runs its own loop: look at it from inside and close it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Null until the preview is up, and also when another kind of dialog is on top; the next
        // tick looks again.
        if (auto* preview = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
            title = preview->windowTitle();
            modal = preview->isModal();
            pages = preview->pageTwips().width();
            zoom = preview->findChild<report::PagesView*>()->zoomMode();
            // Ends the preview's loop. Without it the click below would not return.
            preview->reject();
        }
    });
    // Must start before the click, which blocks until the preview is closed.
    poll.start(20);
    click(names::kPrintReport);
    poll.stop();
    EXPECT_EQ(title, "DataReport1");
    EXPECT_TRUE(modal);
    EXPECT_EQ(pages, kA4Twips.width());
    EXPECT_EQ(zoom, report::PagesView::FitToWidth);
    EXPECT_TRUE(rec.recorded.isEmpty()) << rec.texts().join('|').toStdString();
    EXPECT_TRUE(find(names::kDatePanel)->isHidden());
    EXPECT_EQ(commands->rpt1().control("Label2")->caption, "打印期间:2014/6/1--2014/6/30");
    // The log has six rows and four of them lie in June; those of 5/31 and 7/1 stay out.
    EXPECT_EQ(dep.db().scalar("select count(*) from detailtmp").toInt(), 4);
}

TEST_F(StatsCommandsTest, PrintRefusesEmptyPeriodsNarrowPaperAndBadDates)
{
    int previews = 0;
    // Counts instead of opening a dialog, so this test needs no timer to close one.
    commands->runPreview = [&](report::ReportPreview&) { ++previews; };
    // The order of the cases matters for the row count checked after the loop. The narrow-paper
    // case is the one that leaves June's four rows in detailtmp, so the table is filled even
    // though the print is refused; the two bad-date cases follow it and must not touch it. The
    // width 6704 is one twip below the 6705 that the printer test takes as its bound, and
    // 2014/6/31 fails because June has 30 days.
    struct Case {
        QString start, end;
        QSize paper;
        QString heading, message;
        int ms;
    } cases[] = {
        {"2015-6-1", "2015-6-30", kA4Twips, "2015-6-1--2015-6-30", "此期间无打印记录", 3000},
        {"2014/6/1", "2014/6/30", QSize(6704, 16838), "你选择的打印机为:Office",
         "纸张宽度小于报表宽度,请重新选择纸张或打印机", 2000},
        {"2014/6/1", "2014/6/31", kA4Twips, "2014/6/1--2014/6/31", stats::invalidDateMessage(), 3000},
        {"", "2014/6/30", kA4Twips, "--2014/6/30", stats::invalidDateMessage(), 3000},
    };
    for (const Case& c : cases) {
        rec.recorded.clear();
        page = c.paper;
        setPeriod(c.start, c.end);
        click(names::kPrintReport);
        // ASSERT, since the lines below index the first entry.
        ASSERT_EQ(rec.recorded.size(), 1) << c.heading.toStdString();
        EXPECT_EQ(rec.recorded[0].heading, c.heading);
        EXPECT_EQ(rec.recorded[0].text, c.message);
        EXPECT_EQ(rec.recorded[0].intervalMs, c.ms);
        EXPECT_TRUE(rec.recorded[0].autoClose);
    }
    EXPECT_EQ(previews, 0);
    // A bad date leaves the last period's table as it was.
    EXPECT_EQ(dep.db().scalar("select count(*) from detailtmp").toInt(), 4);
    // Equal dates report that one day.
    page = kA4Twips;
    // Both ends of the period are included: only the 6/30 row matches, where a half-open range
    // would find none.
    setPeriod("2014/6/30", "2014/6/30");
    click(names::kPrintReport);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(dep.db().scalar("select count(*) from detailtmp").toInt(), 1);
}

TEST_F(StatsCommandsTest, ExportWritesTheChosenWorkbookWithProgressAndNotice)
{
    setPeriod("2014/6/1", "2014/6/30");
    chosenPath = out.filePath("june.xlsx");
    click(names::kExportReport);
    // The proposed name carries the dates with their slashes removed, so 2014/6/1 becomes 201461
    // and 2014/6/30 becomes 2014630. It ends in .xls, while the chosen path ends in .xlsx and is
    // the one that gets written.
    EXPECT_EQ(proposedPaths,
              QStringList({QDir(dep.context().paths.programFolder).filePath("打印区间统计(201461_2014630).xls")}));
    auto book = sheets::openWorkbook(chosenPath);
    EXPECT_EQ(book->sheetNames(), QStringList({"标签打印合计", "标签打印明细"}));
    EXPECT_EQ(book->lastRow(), 3);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, chosenPath);
    EXPECT_EQ(rec.recorded[0].text, "导出完毕！");
    EXPECT_EQ(rec.recorded[0].intervalMs, 2000);
    auto* progress = find<ui::ProgressBar>(names::kProgress);
    // Hiding the bar does not reset it, so its last value and text can still be read after the
    // export.
    EXPECT_TRUE(progress->isHidden());
    EXPECT_EQ(progress->value(), 100);
    EXPECT_EQ(progress->text(), "june.xlsx");
    EXPECT_TRUE(find(names::kDatePanel)->isHidden());
}

// The bar shows the file's name, not its folder; one too long for the bar loses its middle,
// so its start and its type stay in view.
TEST_F(StatsCommandsTest, ExportProgressShowsTheFileNameElidedInTheMiddle)
{
    setPeriod("2014/6/1", "2014/6/30");
    const QString name = "打印区间统计(2014年6月1日至2014年6月30日)第一门店第二仓库.xlsx";
    chosenPath = out.filePath(name);
    click(names::kExportReport);
    // Stops here if the export failed, since the bar's text would then prove nothing.
    ASSERT_TRUE(QFile::exists(chosenPath));
    auto* progress = find<ui::ProgressBar>(names::kProgress);
    const QString shown = progress->text();
    EXPECT_TRUE(shown.startsWith("打印区间统计")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".xlsx")) << shown.toStdString();
    // U+2026 is the single ellipsis character that Qt puts in place of the elided part.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // Measured in the font the bar draws its text with, which need not be the widget's general
    // font.
    EXPECT_LE(QFontMetrics(progress->textFont()).horizontalAdvance(shown), progress->width());
}

// Qt's save dialog as the export opens it writes 修改日期 in the program's locale (Chinese,
// as start-up makes it), not in the desktop's.
TEST_F(StatsCommandsTest, SaveDialogWritesModifiedDatesInTheDefaultLocale)
{
    // A default-constructed QLocale takes the current default, so this keeps the value to restore
    // below. The default is process-wide and would otherwise reach later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QFile old(out.filePath("old.xls"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    const QDateTime modified(QDate(2014, 6, 30), QTime(10, 20));
    // Qt sets a file's time only while the file is open, so this comes before close().
    ASSERT_TRUE(old.setFileTime(modified, QFileDevice::FileModificationTime));
    old.close();
    QString shown;
    test::ModalAnswerer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        // The object name of the detail view inside Qt's own dialog; a native desktop dialog has
        // no such child.
        auto* view = dialog->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(view);
        // The file model fills its rows in the background, so the loop lets events run and looks
        // again, for up to 100 * 50 ms = 5 s.
        for (int i = 0; i < 100 && shown.isEmpty(); ++i) {
            QTest::qWait(50);
            const QAbstractItemModel* model = view->model();
            // Column 0 of Qt's file system model is the name and column 3 the modification date.
            // Rows are counted under the view's root index, the folder on show.
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                if (model->index(row, 0, view->rootIndex()).data().toString() == "old.xls")
                    shown = model->index(row, 3, view->rootIndex()).data().toString();
        }
        dialog->reject();
    });
    // The fixture's object has its chooseExportFile replaced; a new one still opens the real
    // dialog.
    stats::StatsCommands fresh(*window);
    EXPECT_EQ(fresh.chooseExportFile(out.filePath("new.xls")), "");
    QLocale::setDefault(before);
    EXPECT_EQ(shown, "2014/6/30 10:20");
}

TEST_F(StatsCommandsTest, ExportCancelEmptyPeriodAndFailure)
{
    // Cancel: nothing written, nothing said.
    setPeriod("2014/6/1", "2014/6/30");
    // An empty path is what the chooser returns on cancel, as the save dialog test shows.
    chosenPath.clear();
    click(names::kExportReport);
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_EQ(proposedPaths.size(), 1);
    EXPECT_TRUE(find(names::kProgress)->isHidden());

    // No rows: the notice, and no dialog.
    setPeriod("2015-6-1", "2015-6-30");
    click(names::kExportReport);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, "2015-6-1--2015-6-30");
    EXPECT_EQ(rec.recorded[0].text, "此期间无打印记录");
    // Still one proposal, from the cancelled export: the rows are looked up before a path is asked
    // for.
    EXPECT_EQ(proposedPaths.size(), 1);

    // An unwritable place: the error box alone, and no file.
    rec.recorded.clear();
    setPeriod("2014/6/1", "2014/6/30");
    // The folder "missing" is not there, so the file cannot be created.
    chosenPath = out.filePath("missing/june.xls");
    click(names::kExportReport);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
    EXPECT_TRUE(rec.recorded[0].text.startsWith("未知错误！ \r\n\r\n"));
    EXPECT_EQ(rec.recorded[0].title, dep.context().applicationTitle);
    EXPECT_FALSE(QFile::exists(chosenPath));
    EXPECT_TRUE(find(names::kProgress)->isHidden());
}

// A detail longer than an .xls sheet holds: the error is the last word, no "导出完毕！"
// follows it and no file is left.
TEST_F(StatsCommandsTest, ExportTooLongForXlsEndsWithItsErrorAlone)
{
    // Inserts 65536 rows dated inside the period. With June's own four the detail comes to 65540,
    // which is over the sheet limit even before a heading row.
    dep.db().execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 65536) "
                     "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                     "select '100001', '标签1-45*109', '2014-06-20', '12:00:00', 1 from n");
    setPeriod("2014/6/1", "2014/6/30");
    chosenPath = out.filePath("june.xls");
    click(names::kExportReport);
    ASSERT_EQ(rec.recorded.size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
    // ExportCancelEmptyPeriodAndFailure checks the same opening words; here the number 1004
    // follows them.
    EXPECT_TRUE(rec.recorded[0].text.startsWith("未知错误！ \r\n\r\n1004:")) << rec.recorded[0].text.toStdString();
    EXPECT_TRUE(rec.recorded[0].text.contains("超过此格式的上限 65536 行")) << rec.recorded[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(chosenPath));
    EXPECT_TRUE(find(names::kProgress)->isHidden());
}

TEST_F(StatsCommandsTest, DatabaseFailureIsReportedNotSwallowed)
{
    // Dropped only now, because SetUp needs the table for the June log.
    dep.db().execute("drop table detail");
    setPeriod("2014/6/1", "2014/6/30");
    for (const char* button : {names::kPrintReport, names::kExportReport}) {
        rec.recorded.clear();
        click(button);
        ASSERT_EQ(rec.recorded.size(), 1) << button;
        EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
        EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Warning);
        // The message names the missing table, so the database's own error text reaches the user.
        EXPECT_TRUE(rec.recorded[0].text.contains("detail")) << rec.recorded[0].text.toStdString();
    }
    // The query fails before a path is asked for, as with an empty period.
    EXPECT_TRUE(proposedPaths.isEmpty());
}
