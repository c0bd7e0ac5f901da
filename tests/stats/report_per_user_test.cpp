// Two users print labels on the test label queue; the administrator then previews
// the period's report, prints it on the office queue and exports it.
#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels_ui/label_commands.h"
#include "main/control_names.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "printers/current_printer.h"
#include "report_ui/report_preview.h"
#include "sheets/workbook_reader.h"
#include "stats/period.h"
#include "stats/stats_commands.h"
#include "stats_fixture.h"
#include "support/label_queue.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_printer.h"
#include "support/window_driver.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using test::TestPrinter;

namespace {

// Logs in as `user` (公司信息.cuuser), puts the records into the list and prints them all in format 4.
void printAs(test::TempDeployment& dep, const QString& user, const QList<std::pair<QString, double>>& records)
{
    // Sets the user directly in the table in place of a login; the report later lists the prints
    // under this code.
    dep.db().execute("update 公司信息 set cuuser = ?", {user});
    mainwin::MainWindow w(dep.context());
    labels::attachLabelCommands(w);
    for (const auto& [item, quantity] : records)
        dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, '衬衫', '10', ?)",
                         {item, quantity});
    // The records were inserted after the window was built, so the list is read again before
    // everything in it is printed.
    w.records().RefreshPrintDataList();
    auto* combo = w.findChild<QComboBox*>(names::kFormatList);
    // The index counts from 0, so 3 is format 4.
    combo->setCurrentIndex(3);
    // QComboBox sends activated only when a user picks an entry, not on setCurrentIndex, so the
    // test sends it itself.
    emit combo->activated(3);
    test::click(&w, names::kPrintAll);
}

}  // namespace

TEST(ReportPerUser, ReportAndExportShowWhatEachUserPrinted)
{
    TestPrinter& tp = TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    test::addUser(dep.db(), "100001", "张三");
    test::addUser(dep.db(), "100002", "李四");

    const QString labelQueue = test::addLabelQueueOf100x50(tp);
    ASSERT_FALSE(labelQueue.isEmpty());
    ASSERT_TRUE(printers::selectPrinter(labelQueue));
    test::writeDesignedFieldWidths(dep.paths().iniPath());

    printAs(dep, "100001", {{TestPrinter::uniqueTitle("A"), 2}});
    printAs(dep, "100002", {{TestPrinter::uniqueTitle("B"), 3}, {TestPrinter::uniqueTitle("C"), 1}});
    // One log row per record, whatever its quantity: 2, 3 and 1 labels give three rows, not six.
    ASSERT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 3) << rec.texts().join('|').toStdString();

    // The administrator's report of today, printed from the preview on the office queue.
    dep.db().execute("update 公司信息 set cuuser = '888888'");
    mainwin::MainWindow w(dep.context());
    stats::attachStatsCommands(w);
    ASSERT_TRUE(printers::selectPrinter(tp.officeQueue()));
    const QString today = stats::formatDateBox(QDate::currentDate());
    const QString title = TestPrinter::uniqueTitle("rpt1");
    {
        // Must be in place before the clicks, since the preview is modal and holds up the click
        // that opens it. The block ends its life before the export begins.
        test::ModalAnswerer printPreview([&](QWidget* modal) {
            if (auto* preview = qobject_cast<report::ReportPreview*>(modal)) {
                // The name has to be set before printing starts, as the job is looked up on the
                // queue by this title.
                preview->setDocumentName(title);
                preview->printAction()->trigger();  // the preview's Print button
                preview->reject();
            }
        });
        test::click(&w, names::kReport);
        test::click(&w, names::kPrintReport);
    }
    const auto job = tp.waitForJob(tp.officeQueue(), title);
    ASSERT_TRUE(job);
    const QString text = job->text().simplified();
    // The word boundary keeps a total such as 20 from passing for 2.
    EXPECT_TRUE(text.contains(QRegularExpression("代码: ?100001 打印总数 2\\b"))) << text.toStdString();
    // The second user's two records add up: 3 + 1 = 4.
    EXPECT_TRUE(text.contains(QRegularExpression("代码: ?100002 打印总数 4\\b"))) << text.toStdString();
    // No dates are entered in this test, so the period runs from today to today.
    EXPECT_TRUE(text.contains("打印期间:" + today + "--" + today));
    // One detail line for each of the three records, all in the same format.
    EXPECT_EQ(text.count("标签4-60*45"), 3);

    // The export of the same day.
    QTemporaryDir out;
    const QString path = out.filePath("today.xls");
    // Takes the place of the file dialog, so it has to be set before the export is clicked.
    stats::statsCommands(w)->chooseExportFile = [&](const QString&) { return path; };
    test::click(&w, names::kReport);
    test::click(&w, names::kExportReport);
    auto book = sheets::openWorkbook(path);
    EXPECT_EQ(book->sheetNames(), QStringList({"标签打印合计", "标签打印明细"}));
    ASSERT_EQ(book->activeSheet(), 0);
    // A heading row and one row for each of the two users. Cells count from 1, while the active
    // sheet above counts from 0.
    ASSERT_EQ(book->lastRow(), 3);
    EXPECT_EQ(book->cell(2, 1).text(), "100001");
    EXPECT_EQ(book->cell(2, 2).text(), "张三");
    // Column 6 holds the total, the last of the summary's columns.
    EXPECT_EQ(book->cell(2, 6).number(), 2);
    EXPECT_EQ(book->cell(3, 2).text(), "李四");
    EXPECT_EQ(book->cell(3, 6).number(), 4);
}
