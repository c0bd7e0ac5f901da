// Print-all as one job from the main window to a label queue of the test print system.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "core/ini_file.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/layout_settings.h"
#include "labels_ui/label_queue_window.h"
#include "main/control_names.h"

namespace names = bexil::mainwin::names;

using namespace bexil;

namespace {

// Every test here runs with the one-job setting turned on and the fourth format chosen, so a click
// on print-all should give one job for the whole list.
class OneJobToQueue : public test::LabelQueueWindow {
protected:
    void SetUp() override
    {
        LabelQueueWindow::SetUp();
        // The index counts from 0, so 3 is the format whose jobs are titled "bq4" in the checks
        // below.
        selectFormat(3);
        // The choice in the label-settings panel, as the administrator makes it.
        click(names::kLabelSettings);
        QTest::mouseClick(find<QCheckBox>(names::kOneJobPrint), Qt::LeftButton);
        click(names::kLabelSettings);
    }
    void addItems(const QList<std::pair<QString, int>>& items)
    {
        for (const auto& [number, quantity] : items)
            dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, '衬衫', '12.5', ?)",
                             {number, quantity});
        // The rows above went straight into the database, past the window, so the list has to be
        // reloaded before print-all can see them.
        records().RefreshPrintDataList();
    }
    data::Rows log() { return dep.db().query("select 打印数量, 作业号 from detail order by id"); }
};

}  // namespace

TEST_F(OneJobToQueue, OneJobArrivesWithEveryRecordsPagesInOrderAndARowEach)
{
    EXPECT_EQ(core::ReadIni(dep.paths().iniPath(), "系统", "合并打印作业"), "1");
    const QStringList items = {test::TestPrinter::uniqueTitle("J"), test::TestPrinter::uniqueTitle("K"),
                               test::TestPrinter::uniqueTitle("L")};
    addItems({{items[0], 2}, {items[1], 1}, {items[2], 3}});
    click(names::kPrintAll);

    // The title carries the first record's number and the count of records, not of labels: 3
    // records here, though they make 6 pages.
    const auto job = tp.waitForJob(queue, "bq4 " + items[0] + " 等3条");
    ASSERT_TRUE(job) << rec.texts().join("|").toStdString();
    EXPECT_EQ(job->copies(), 1);
    EXPECT_EQ(job->pageSizes(), QStringList(6, "283x142"));
    // Quantities 2, 1 and 3 give pages 1-2 to record 0, page 3 to record 1 and pages 4-6 to record
    // 2. Pages count from 1, hence the page - 1 below.
    const QList<int> recordOfPage = {0, 0, 1, 2, 2, 2};
    for (int page = 1; page <= 6; ++page)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(job->pageText(page).contains(items[i]), i == recordOfPage[page - 1]) << page;
    EXPECT_FALSE(tp.waitForJob(queue, "bq4 " + items[1], 300));
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");

    const data::Rows rows = log();
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.rows[i][0].toInt(), QList<int>({2, 1, 3})[i]);
        EXPECT_GT(rows.rows[i][1].toInt(), 0);
        // One job number shared by the three rows ties them to the same print job.
        EXPECT_EQ(rows.rows[i][1], rows.rows[0][1]);
    }
}

TEST_F(OneJobToQueue, ARejectingQueueGetsNoJobAndLeavesNoRows)
{
    ASSERT_TRUE(tp.run("cupsreject", {queue}));
    const QString item = test::TestPrinter::uniqueTitle("R");
    addItems({{item, 2}, {test::TestPrinter::uniqueTitle("S"), 1}});
    click(names::kPrintAll);
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(rec.recorded.last().heading, "打印失败");
    EXPECT_TRUE(rec.recorded.last().text.startsWith("打印机" + queue + "拒绝接受打印任务（"))
        << rec.recorded.last().text.toStdString();
    EXPECT_EQ(rec.count("打印完毕"), 0);
    EXPECT_FALSE(tp.waitForJob(queue, "bq4 " + item + " 等2条", 500));
    // The checks since cupsreject are EXPECTs, so a failed one still reaches this line and the
    // queue accepts jobs again.
    ASSERT_TRUE(tp.run("cupsaccept", {queue}));
}

// The operator's case: K001 x1, a Chinese 货号 x2 with Code 128 on, K003 x1 as one job. The
// job holds the two printable labels, and the refusal is listed before "打印完毕".
TEST_F(OneJobToQueue, ARefusedRecordIsListedBeforeTheEnd)
{
    labels::saveFieldSetting(dep.db(), dep.paths().iniPath(), "标签4-60*45", labels::kFormatRow, "0", "0", "", "");
    ASSERT_FALSE(labels::saveBarcodeSetting(dep.db(), dep.paths().iniPath(), "标签4-60*45", true, "900", "60", "690",
                                            "2400", {}));
    const QString first = test::TestPrinter::uniqueTitle("K");
    const QString last = test::TestPrinter::uniqueTitle("K");
    addItems({{first, 1}, {"货号乙", 2}, {last, 1}});
    click(names::kPrintAll);

    // Three records were listed, but the title says 2 because the refused one is left out of the
    // count.
    const auto job = tp.waitForJob(queue, "bq4 " + first + " 等2条");
    ASSERT_TRUE(job) << rec.texts().join("|").toStdString();
    EXPECT_EQ(job->pageSizes().size(), 2);
    EXPECT_TRUE(job->pageText(2).contains(last));
    // Guards the size() - 2 index below: the refusal list must be the prompt just before the
    // closing one.
    ASSERT_GE(rec.recorded.size(), 2);
    const test::Prompt& list = rec.recorded[rec.recorded.size() - 2];
    EXPECT_EQ(list.heading, "以下1条记录没有打印:");
    EXPECT_TRUE(list.text.startsWith("货号乙：货号\"货号乙\"无法编成Code 128码,未打印(")) << list.text.toStdString();
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");
    // One row for each printed record and none for the refused one, whose 2 labels are missing
    // from the page count too.
    EXPECT_EQ(log().size(), 2);
}
