/*
 * Drives PrintAllAsOneJob against a fake printer and checks the three things it leaves behind: the
 * calls the printer got, the messages shown, and the rows in the detail table. The cases cover a
 * job with some records left out, a job the printer refuses, a run with nothing to print, and
 * records refused while the barcode is on.
 */
#include <gtest/gtest.h>

#include "label_run_fixture.h"

#include "core/ini_file.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/one_job_print.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat3 = "标签3-79*59";

class OneJobPrint : public test::LabelRunFixture {
protected:
    // Stores 1290 as the width of the price field, equal to the designed width of Label7 in format
    // 3.
    void SetUp() override { core::WriteIni(dep.paths().iniPath(), "格式", "零售价", "1290"); }
    // The quantity is passed as text, so a test can give zero, a fraction or too large a number.
    // The item is the first of the eleven values and the price the seventh.
    LabelRequest request(const QString& item, const QString& quantity)
    {
        return LabelRequest{2, kFormat3, kFormat3, {{item, "品名", "", "", "", "", "12.5", "", "", "", ""}, quantity}};
    }
    // Ordering by id returns the rows in the order they were added, which lets the tests match
    // them to the requests by index.
    data::Rows log() { return dep.db().query("select 标签格式, 打印数量, 作业号 from detail order by id"); }
};

}  // namespace

// Skipped and refused records get the per-record run's messages; the others go as one job,
// each row confirmed with its id.
TEST_F(OneJobPrint, RecordsAreCheckedAsInTheRunAndTheRestSentAsOneJob)
{
    const int job =
        PrintAllAsOneJob(run, {request("A1", "2"), request("B2", "0"), request("C3", "10000"), request("D4", "1.5")});
    EXPECT_EQ(job, 1);
    // B2 and C3 drop out, leaving two labels. A1 takes 2 pages and D4's 1.5 takes 2 more, which
    // makes 4.
    EXPECT_EQ(printer.calls.filter("print"), QStringList{"print labels 2 pages 4"});
    EXPECT_EQ(printer.calls.first(), "portrait");
    ASSERT_EQ(printer.printed.size(), 2);
    EXPECT_EQ(printer.printed[0].control("Label1")->caption, "A1");
    EXPECT_EQ(printer.printed[1].control("Label1")->caption, "D4");
    // The title names the first item and counts the records sent, 2, not the 4 requested.
    EXPECT_EQ(printer.titles, QStringList{"bq3 A1 等2条"});
    EXPECT_EQ(rec.count("打印B2, 打印数量为零跳过打印！"), 1);
    EXPECT_EQ(rec.count("打印数量10000超过打印机FakeLabel允许的最多份数9999"), 1);
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");

    const data::Rows rows = log();
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows.rows[i][0].toString(), kFormat3);
        EXPECT_EQ(rows.rows[i][2].toInt(), 1);
    }
    EXPECT_EQ(rows.rows[0][1].toDouble(), 2);
    // The log keeps the quantity as requested, 1.5, although two pages were printed for it.
    EXPECT_EQ(rows.rows[1][1].toDouble(), 1.5);
}

TEST_F(OneJobPrint, ARefusedJobTakesBackEveryRow)
{
    // A refusal text makes the fake turn the job down; the call is still recorded, with 1 + 2 = 3
    // pages.
    printer.refusal = "打印机FakeLabel拒绝接受打印任务";
    EXPECT_EQ(PrintAllAsOneJob(run, {request("A1", "1"), request("B2", "2")}), 0);
    EXPECT_EQ(printer.calls.filter("print"), QStringList{"print labels 2 pages 3"});
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(rec.count(printer.refusal), 1);
    EXPECT_EQ(rec.recorded.last().heading, "打印失败");
    EXPECT_EQ(rec.count("打印完毕"), 0);
}

TEST_F(OneJobPrint, NothingToPrintSendsNoJob)
{
    // A result of 0 also stands for a refused job. Only the closing message tells the two apart:
    // here it is still 打印完毕.
    EXPECT_EQ(PrintAllAsOneJob(run, {request("A1", "0")}), 0);
    EXPECT_TRUE(printer.calls.filter("print").isEmpty());
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");
}

// A record refused inside the one job is not lost behind "打印完毕": the list of refused
// records comes first, after the job went out.
TEST_F(OneJobPrint, RefusedRecordsAreListedBeforeTheEnd)
{
    saveFieldSetting(dep.db(), dep.paths().iniPath(), kFormat3, kFormatRow, "0", "0", "", "");
    // With the barcode on, an item must be encodable in Code 128. 货号乙 is not, while K004 fails on
    // its quantity, so the list has to gather both kinds of refusal.
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), dep.paths().iniPath(), kFormat3, true, "2700", "60", "690", "1700", {}));
    EXPECT_EQ(PrintAllAsOneJob(
                  run, {request("K001", "1"), request("货号乙", "2"), request("K003", "1"), request("K004", "10000")}),
              1);
    EXPECT_EQ(printer.calls.filter("print"), QStringList{"print labels 2 pages 2"});
    ASSERT_GE(rec.recorded.size(), 2);
    // The list is the last message but one, hence the check for at least two messages before
    // indexing.
    const test::Prompt& list = rec.recorded[rec.recorded.size() - 2];
    EXPECT_EQ(list.heading, "以下2条记录没有打印:");
    EXPECT_TRUE(list.text.startsWith("货号乙：货号\"货号乙\"无法编成Code 128码,未打印(")) << list.text.toStdString();
    EXPECT_TRUE(list.text.endsWith("\nK004：打印数量10000超过打印机FakeLabel允许的最多份数9999"));
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");
    EXPECT_EQ(log().size(), 2);
}
