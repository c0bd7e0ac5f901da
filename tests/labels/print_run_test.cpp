#include <gtest/gtest.h>

#include "label_run_fixture.h"

#include <QDate>

#include "core/ini_file.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_run.h"
#include "report/ink_bounds.h"
#include "report/page_layout.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat3 = "标签3-79*59";

class PrintRun : public test::LabelRunFixture {
protected:
    void SetUp() override
    {
        dep.db().execute("update 公司信息 set cuuser = ?", {"100001"});
        core::WriteIni(ini(), "格式", "零售价", "1290");
    }
    QString ini() const { return dep.paths().iniPath(); }
    // Quantity and price go in as text, which lets a test pass "", "abc" or "2.5" and leaves the
    // parsing to the run. Both names are the same format here; a test that wants another name in
    // the log overwrites logFormat.
    LabelRequest request(const QString& item, const QString& quantity, const QString& price = "12.5")
    {
        return LabelRequest{2, kFormat3, kFormat3, {{item, "品名", "", "", "", "", price, "", "", "", ""}, quantity}};
    }
    // Ordering by id makes row n the nth print. The tests read the columns by position: 0 user, 1
    // format, 2 date, 3 time, 4 quantity.
    data::Rows log()
    {
        return dep.db().query("select 识别代码, 标签格式, 打印日期, 打印时间, 打印数量 from detail order by id");
    }
};

}  // namespace

TEST_F(PrintRun, PrintsWithTheRoundedQuantityAndLogsTheQuantityAsTyped)
{
    PrintCurrentLabel(run, request("A1001", "2.5"));
    EXPECT_EQ(printer.calls, QStringList({"portrait", "copies 2", "print labels 1 pages 2", "copies 1"}));
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
    EXPECT_EQ(rec.recorded[0].text, "打印A1001完毕! 共2.5张");
    EXPECT_TRUE(rec.recorded[0].autoClose);
    EXPECT_EQ(rec.recorded[0].intervalMs, 1000);
    const data::Rows rows = log();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.rows[0][0].toString(), "100001");
    EXPECT_EQ(rows.rows[0][1].toString(), kFormat3);
    EXPECT_EQ(rows.rows[0][2].toString(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(QTime::fromString(rows.rows[0][3].toString(), "HH:mm:ss").isValid());
    EXPECT_EQ(rows.rows[0][4].toDouble(), 2.5);

    // The printed label: width = page width - left margin (0 without settings), the record in it.
    EXPECT_EQ(printer.titles, QStringList({"bq3 A1001"}));
    const report::Report& label = printer.printed.at(0);
    EXPECT_EQ(label.leftMargin, 0);
    EXPECT_EQ(label.width, printer.page.width());
    EXPECT_EQ(label.control("Label1")->caption, "A1001");
    EXPECT_EQ(label.control("Label13")->caption, "50");

    // The log keeps the caption of Frame1, and the user is read again for every row.
    dep.db().execute("update 公司信息 set cuuser = ?", {"100002"});
    LabelRequest other = request("A1002", "3");
    other.logFormat = "功能";
    PrintCurrentLabel(run, other);
    EXPECT_EQ(log().rows[1][0].toString(), "100002");
    EXPECT_EQ(log().rows[1][1].toString(), "功能");
}

TEST_F(PrintRun, QuantitiesBelowOneCopyAreSkipped)
{
    // Empty and non-numeric text counts as zero, 0.4 rounds down to zero and -2 is below one copy,
    // so all five take the same path.
    for (const QString& q : {"0", "", "abc", "0.4", "-2"}) {
        SCOPED_TRACE(q.toStdString());
        rec.recorded.clear();
        printer.calls.clear();
        PrintCurrentLabel(run, request("A1001", q));
        // The skip sends no job and sets no count for one, but still ends with the reset to 1.
        EXPECT_EQ(printer.calls, QStringList({"portrait", "copies 1"}));
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].text, "打印A1001, 打印数量为零跳过打印！");
        EXPECT_EQ(rec.recorded[0].intervalMs, 1000);
    }
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(PrintRun, NegativeLeftMarginRefusesEveryRecordOfTheFormat)
{
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "-15", "0", "", "");
    PrintCurrentLabel(run, request("A1001", "3"));
    EXPECT_EQ(printer.calls, QStringList({"portrait", "copies 3"}));  // copy count stays at q
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, "你选择的打印机为:FakeLabel");
    EXPECT_EQ(rec.recorded[0].text, "纸张宽度小于报表宽度,请重新选择纸张或打印机");
    EXPECT_EQ(rec.recorded[0].intervalMs, 3000);

    // During print-all the refusals go docked and the run goes on.
    rec.recorded.clear();
    printer.calls.clear();
    PrintAllLabels(run, 3, [&](int row) { return request(QString("R%1").arg(row), "1"); });
    EXPECT_FALSE(printer.calls.contains("print labels 1 pages 1"));
    EXPECT_EQ(rec.count("纸张宽度小于报表宽度,请重新选择纸张或打印机"), 2);
    EXPECT_EQ(rec.recorded[1].heading, "打印进行中... 你选择的打印机为:FakeLabel");
    EXPECT_TRUE(log().isEmpty());

    // Exactly the page width passes.
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "0", "0", "", "");
    PrintCurrentLabel(run, request("A1001", "1"));
    EXPECT_EQ(printer.calls.last(), "copies 1");
    EXPECT_EQ(log().size(), 1);
}

TEST_F(PrintRun, PrintAllWaitsForTheIdlePrinterAndReportsDocked)
{
    printer.busyPolls = 5;
    const QStringList quantities = {"2", "0", "2.5"};
    QList<int> shown;
    PrintAllLabels(run, 4, [&](int row) {
        shown << row;
        return request(QString("R%1").arg(row), quantities[row - 1]);
    });
    EXPECT_EQ(shown, QList<int>({1, 2, 3}));
    EXPECT_EQ(printer.calls.filter("print"), QStringList({"print labels 1 pages 2", "print labels 1 pages 2"}));
    EXPECT_GE(printer.polls, 5 + 3);  // the busy polls after the first job, one idle poll per record

    // Docked all the way: the wait opens it, each record updates it, the end closes it after 3 s.
    for (const test::Prompt& p : rec.recorded) {
        EXPECT_EQ(p.kind, test::Prompt::Docked) << p.text.toStdString();
        EXPECT_EQ(p.title, "打印提示");
    }
    EXPECT_EQ(rec.recorded.first().heading, "打印进行中...");
    EXPECT_EQ(rec.recorded.first().text, "");
    EXPECT_EQ(rec.count("打印R2, 打印数量为零跳过打印！"), 1);
    EXPECT_EQ(rec.count("打印R1完毕! 共2张"), 1);
    EXPECT_EQ(rec.count("打印R3完毕! 共2.5张"), 1);
    EXPECT_FALSE(rec.recorded[1].autoClose);
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");
    EXPECT_TRUE(rec.recorded.last().autoClose);
    EXPECT_EQ(rec.recorded.last().intervalMs, 3000);
    EXPECT_FALSE(rec.dockedOpen);

    const data::Rows rows = log();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.rows[0][4].toDouble(), 2);
    EXPECT_EQ(rows.rows[1][4].toDouble(), 2.5);
}

TEST_F(PrintRun, PrintAllOfAnEmptyListReportsTheEndModally)
{
    // With rows counted from 1, an end of 1 is an empty list, so the callback must not run at all.
    // No docked prompt has been opened, and the end is told in a Notice instead.
    PrintAllLabels(run, 1, [&](int) -> LabelRequest {
        ADD_FAILURE();
        return {};
    });
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
    EXPECT_EQ(rec.recorded[0].text, "打印完毕");
    EXPECT_EQ(rec.recorded[0].intervalMs, 3000);
    EXPECT_TRUE(printer.calls.isEmpty());
}

TEST_F(PrintRun, AStopDuringTheWaitEndsTheRunSilently)
{
    printer.busyPolls = 1000000;
    int asked = 0;
    PrintAllLabels(
        run, 4, [&](int row) { return request(QString("R%1").arg(row), "1"); }, [&] { return ++asked > 3; });
    EXPECT_EQ(printer.calls.filter("print"), QStringList({"print labels 1 pages 1"}));
    EXPECT_EQ(rec.count("打印完毕"), 0);
    EXPECT_EQ(log().size(), 1);
}

TEST_F(PrintRun, ReturnsTheSpoolersJobId)
{
    // The fake numbers its jobs upwards from lastJobId, so the next one is 42.
    printer.lastJobId = 41;
    const LabelPrintResult result = PrintCurrentLabel(run, request("A1001", "1"));
    EXPECT_EQ(result.outcome, LabelOutcome::Printed);
    EXPECT_EQ(result.jobId, 42);
}

// One count per record: a quantity the printer cannot print as copies is refused before
// anything is logged or set, and the run goes on.
TEST_F(PrintRun, CopiesAboveThePrintersLimitAreRefusedBeforeTheLog)
{
    struct Case {
        int maxCopies;
        QString quantity;
        QString message;
    };
    for (const Case& c : {Case{9999, "10000", "打印数量10000超过打印机FakeLabel允许的最多份数9999"},
                          Case{9999, "99999", "打印数量99999超过打印机FakeLabel允许的最多份数9999"},
                          Case{0, "40000", "打印数量40000超过打印机FakeLabel允许的最多份数32767"}}) {
        SCOPED_TRACE(c.quantity.toStdString());
        rec.recorded.clear();
        printer.calls.clear();
        printer.maxCopies = c.maxCopies;
        EXPECT_EQ(PrintCurrentLabel(run, request("A1001", c.quantity)).outcome, LabelOutcome::Refused);
        EXPECT_EQ(printer.calls, QStringList({"portrait"}));
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].heading, "你选择的打印机为:FakeLabel");
        EXPECT_EQ(rec.recorded[0].text, c.message);
    }
    printer.maxCopies = 9999;
    printer.calls.clear();
    PrintCurrentLabel(run, request("A1001", "9999"));
    EXPECT_EQ(printer.calls, QStringList({"portrait", "copies 9999", "print labels 1 pages 9999", "copies 1"}));
    EXPECT_EQ(log().size(), 1);
}

// A label whose drawing passes the paper's bottom is refused with both heights, and
// print-all goes on with the next record; one whose design is taller but whose drawing
// fits prints as one page, the blank overhang left off.
TEST_F(PrintRun, LabelTallerThanThePaperIsRefusedOnlyWhenItsDrawingIsCut)
{
    const int drawn = inkBottom(prepareLabel(run, request("A1001", "1"), printer.page), printer.page);
    ASSERT_GT(drawn, 0);
    ASSERT_LT(drawn, 3345);  // bq3: detail 3345, margins 0, blank below its last field

    printer.page.setHeight(drawn);
    PrintAllLabels(run, 3, [&](int row) { return request(QString("R%1").arg(row), "1"); });
    EXPECT_EQ(rec.count(QString("纸张高度%1小于报表高度3345,请重新选择纸张或打印机").arg(drawn)), 2);
    EXPECT_TRUE(printer.calls.filter("print").isEmpty());
    EXPECT_TRUE(log().isEmpty());

    // A top margin moves the drawing down with it.
    printer.page.setHeight(drawn + 1);
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "0", "15", "", "");
    rec.recorded.clear();
    EXPECT_EQ(PrintCurrentLabel(run, request("A1001", "1")).outcome, LabelOutcome::Refused);
    EXPECT_EQ(rec.recorded.value(0).text, QString("纸张高度%1小于报表高度3360,请重新选择纸张或打印机").arg(drawn + 1));

    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "0", "0", "", "");
    EXPECT_EQ(PrintCurrentLabel(run, request("A1001", "1")).outcome, LabelOutcome::Printed);
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(labelHeight(printer.printed[0]), drawn + 1);
    EXPECT_EQ(report::layoutReport(printer.printed[0], report::ReportData::singleRow(), printer.page).pageCount(), 1);
    EXPECT_EQ(log().size(), 1);
}

// A job the spooler does not take: its row is taken back, its reason is the message, no
// completion is announced, and print-all stops there with the rows before it logged.
TEST_F(PrintRun, AJobTheSpoolerRefusesIsNeitherLoggedNorAnnounced)
{
    const QString refusal = "打印机FakeLabel拒绝接受打印任务（not accepting jobs）";
    printer.refusal = refusal;
    EXPECT_EQ(PrintCurrentLabel(run, request("A1001", "2")).outcome, LabelOutcome::Failed);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
    EXPECT_EQ(rec.recorded[0].heading, "打印失败");
    EXPECT_EQ(rec.recorded[0].text, refusal);
    EXPECT_FALSE(rec.recorded[0].autoClose);
    EXPECT_TRUE(log().isEmpty());
    // With quantity 2, "copies 1" could come only from the reset after a job, so its absence shows
    // that a failed job skips that step.
    EXPECT_FALSE(printer.calls.contains("copies 1"));

    rec.recorded.clear();
    printer.refusal.clear();
    PrintAllLabels(run, 5, [&](int row) {
        // The refusal is armed while row 3 is being requested, so R1 and R2 are already accepted
        // and R3 is the first job refused.
        if (row == 3)
            printer.refusal = refusal;
        return request(QString("R%1").arg(row), "1");
    });
    // mid(1) drops the title of the single print above. A refused job still leaves its title in
    // the list, so R3 is there, and the absence of R4 shows that the run stopped.
    EXPECT_EQ(printer.titles.mid(1), QStringList({"bq3 R1", "bq3 R2", "bq3 R3"}));
    EXPECT_EQ(rec.count("打印R1完毕! 共1张") + rec.count("打印R2完毕! 共1张"), 2);
    EXPECT_EQ(rec.count("打印R3完毕! 共1张"), 0);
    EXPECT_EQ(rec.count("打印完毕"), 0);
    EXPECT_EQ(rec.recorded.last().kind, test::Prompt::Docked);
    EXPECT_EQ(rec.recorded.last().text, refusal);
    EXPECT_FALSE(rec.recorded.last().autoClose);
    EXPECT_EQ(log().size(), 2);
}

// A 货号 the barcode cannot encode: the message, no job, no print log row.
TEST_F(PrintRun, AnItemNumberItsBarcodeCannotEncodeIsNotPrinted)
{
    // Zero margins keep the width and height checks from refusing, so the refusal below comes from
    // the barcode.
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "0", "0", "", "");
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), kFormat3, true, "2700", "60", "690", "1700", {}));
    EXPECT_EQ(PrintCurrentLabel(run, request("衬衫1", "2")).outcome, LabelOutcome::Refused);
    EXPECT_TRUE(printer.printed.isEmpty());
    EXPECT_EQ(log().size(), 0);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_TRUE(rec.recorded[0].text.startsWith("货号\"衬衫1\"无法编成Code 128码,未打印("))
        << rec.recorded[0].text.toStdString();

    // The same settings print an encodable number, so the refusal belongs to the record and not to
    // the format.
    rec.recorded.clear();
    EXPECT_EQ(PrintCurrentLabel(run, request("A1001", "2")).outcome, LabelOutcome::Printed);
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_TRUE(printer.printed[0].control(kBarcodeControl)->visible);
    EXPECT_EQ(printer.printed[0].control(kBarcodeControl)->caption, "A1001");
    EXPECT_EQ(log().size(), 1);
}

// Ink that would fall into the printer's unprintable border is announced before anything
// is logged, with the format, the printer, the sides and the millimetres. Yes shifts the
// label into the printable area, No prints it as designed; the choice is kept for the
// format and the printer. A label larger than the printable area cannot be shifted: No
// leaves it unprinted. A printer without a border asks nothing.
TEST_F(PrintRun, InkInTheUnprintableBorderIsShiftedOrPrintedAsChosen)
{
    const QRect ink = report::inkBounds(prepareLabel(run, request("A1001", "1"), printer.page),
                                        report::ReportData::singleRow(), printer.page);
    ASSERT_GT(ink.left(), 0);
    const int room = printer.page.width() - 1 - ink.right();
    printer.border = QMargins(ink.left() + 57, 0, qMax(0, room - 57 - 20), 0);  // 1 mm more on the left

    rec.answers = {true};
    EXPECT_EQ(PrintCurrentLabel(run, request("A1001", "1")).outcome, LabelOutcome::Printed);
    ASSERT_EQ(rec.recorded.size(), 2);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Question);
    EXPECT_EQ(rec.recorded[0].text,
              "标签格式" + kFormat3
                  + "有内容落在打印机FakeLabel的不可打印边距内（左边1毫米），按设计打印会被切掉。\n"
                    "选“是”将标签移入可打印区域，选“否”按设计打印。这个选择对该格式和打印机保留。");
    ASSERT_EQ(printer.printed.size(), 1);
    const QRect shifted = report::inkBounds(printer.printed[0], report::ReportData::singleRow(), printer.page);
    EXPECT_GE(shifted.left(), printer.border.left());
    EXPECT_LE(shifted.right(), printer.page.width() - 1 - printer.border.right());
    EXPECT_EQ(core::ReadIni(ini(), "可打印区域", "FakeLabel/" + kFormat3), "1");

    // Kept: the next print asks nothing and is shifted as well.
    rec.recorded.clear();
    PrintCurrentLabel(run, request("A1002", "1"));
    EXPECT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(printer.printed.at(1).leftMargin, printer.printed[0].leftMargin);

    // As designed for this format and printer, from now on.
    core::WriteIni(ini(), "可打印区域", "FakeLabel/" + kFormat3, "");
    rec.answers = {false};
    PrintCurrentLabel(run, request("A1003", "1"));
    EXPECT_EQ(printer.printed.at(2).leftMargin, 0);
    EXPECT_EQ(core::ReadIni(ini(), "可打印区域", "FakeLabel/" + kFormat3), "0");

    // Too large for the printable area: No prints nothing and logs nothing.
    printer.border = QMargins(ink.left() + 57, 0, room + 57, 0);
    rec.recorded.clear();
    rec.answers = {false};
    EXPECT_EQ(PrintCurrentLabel(run, request("A1004", "1")).outcome, LabelOutcome::Refused);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text,
              "标签格式" + kFormat3
                  + "的内容超出打印机FakeLabel的可打印区域（左边1毫米、右边1毫米），移动后仍会被切掉。\n"
                    "选“是”按设计打印，选“否”不打印这张标签。");
    EXPECT_EQ(printer.printed.size(), 3);
    EXPECT_EQ(log().size(), 3);

    printer.border = QMargins();
    rec.recorded.clear();
    PrintCurrentLabel(run, request("A1005", "1"));
    EXPECT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
}

// A 货号 whose symbol the box cannot hold with modules of two of the printer's dots is
// refused before anything is logged, with the width it needs; the same box takes it on a
// printer of finer dots.
TEST_F(PrintRun, AnItemNumberTooLongForItsBarcodeBoxIsRefusedWithTheWidthNeeded)
{
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "0", "0", "", "");
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), kFormat3, true, "2040", "120", "630", "2400", {}));
    const QString tooLong = "ABCDEFGHIJKLMN";  // 14 characters: 41.4 mm at 203 dpi is 10
    printer.dpi = 203;
    EXPECT_EQ(PrintCurrentLabel(run, request(tooLong, "1")).outcome, LabelOutcome::Refused);
    EXPECT_TRUE(printer.printed.isEmpty());
    EXPECT_EQ(log().size(), 0);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text.toStdString(),
              "货号\"ABCDEFGHIJKLMN\"的Code 128码需要宽度52.5毫米(203 dpi),条码框只有42.3x11.1毫米,未打印");

    rec.recorded.clear();
    EXPECT_EQ(PrintCurrentLabel(run, request("ABCDEFGHIJ", "1")).outcome, LabelOutcome::Printed);
    printer.dpi = 300;
    EXPECT_EQ(PrintCurrentLabel(run, request(tooLong, "1")).outcome, LabelOutcome::Printed);
    ASSERT_EQ(printer.printed.size(), 2);
    EXPECT_EQ(printer.printed[1].dotsPerInch, 300);
    EXPECT_EQ(log().size(), 2);
}

// The layout settings are read once for the run: a change saved while it runs waits for
// the next run; a record of another format gets that format's settings.
TEST_F(PrintRun, PrintAllPreparesEachFormatOnce)
{
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "15", "0", "", "");
    printer.page.setWidth(printer.page.width() + 15);
    PrintAllLabels(run, 4, [&](int row) {
        if (row == 2)
            saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "30", "0", "", "");
        LabelRequest r = request(QString("R%1").arg(row), "1");
        if (row == 3)
            r = LabelRequest{3, "标签4-60*45", "标签4-60*45", r.record};
        return r;
    });
    ASSERT_EQ(printer.printed.size(), 3);
    EXPECT_EQ(printer.printed[0].leftMargin, 15);
    EXPECT_EQ(printer.printed[1].leftMargin, 15);
    EXPECT_EQ(printer.printed[2].name, "bq4");
    EXPECT_EQ(printer.printed[2].leftMargin, 0);
    EXPECT_EQ(printer.printed[1].control("Label1")->caption, "R2");
}

// Every refused record reaches the user: one notice lists them with their reasons, kept
// open, before "打印完毕" replaces the docked one.
TEST_F(PrintRun, PrintAllListsTheRefusedRecordsBeforeItsEnd)
{
    saveFieldSetting(dep.db(), ini(), kFormat3, kFormatRow, "0", "0", "", "");
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), kFormat3, true, "2700", "60", "690", "1700", {}));
    const QList<std::pair<QString, QString>> records = {
        {"K001", "1"}, {"货号乙", "2"}, {"K003", "10000"}, {"K004", "0"}, {"K005", "1"}};
    PrintAllLabels(run, 6, [&](int row) { return request(records[row - 1].first, records[row - 1].second); });
    EXPECT_EQ(printer.titles, QStringList({"bq3 K001", "bq3 K005"}));
    ASSERT_GE(rec.recorded.size(), 2);
    const test::Prompt& list = rec.recorded[rec.recorded.size() - 2];
    EXPECT_EQ(list.kind, test::Prompt::Notice);
    EXPECT_EQ(list.heading, "以下2条记录没有打印:");
    EXPECT_FALSE(list.autoClose);
    const QStringList lines = list.text.split('\n');
    ASSERT_EQ(lines.size(), 2) << list.text.toStdString();
    EXPECT_TRUE(lines[0].startsWith("货号乙：货号\"货号乙\"无法编成Code 128码,未打印(")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "K003：打印数量10000超过打印机FakeLabel允许的最多份数9999");
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");
    EXPECT_EQ(log().size(), 2);
}
