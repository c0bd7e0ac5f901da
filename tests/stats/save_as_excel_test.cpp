/*
 * Exports the June print log to .xls and .xlsx workbooks and reads them back with programs that
 * share no code with the exporter. The fixture fills the working table and reads the detail and
 * summary rows from it, and save() passes both to SaveAsExcel. The tests then compare sheet order,
 * values, cell types, heading formats and progress steps. Failures are judged by the recorded
 * prompt and by what is left on disk.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "stats/detail_tmp.h"
#include "stats/export_queries.h"
#include "stats/save_as_excel.h"
#include "stats_fixture.h"
#include "support/independent_readers.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

const QString kDetailSheet = QStringLiteral("标签打印明细");
const QString kSummarySheet = QStringLiteral("标签打印合计");

// SetUp has a fixed order: log rows, then the working table, then the two row sets read for the
// export. A test that adds log rows later has to repeat the last two steps itself.
class SaveAsExcelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::addJuneLog(dep.db());
        stats::FillDetailTmp(dep.db(), QDate(2014, 6, 1), QDate(2014, 6, 30));
        detail = stats::readExportDetail(dep.db());
        summary = stats::readExportSummary(dep.db());
    }
    bool save(const QString& path, const stats::ExportProgress& progress = {})
    {
        // The detail comes before the summary in the arguments, although the summary becomes the
        // first sheet of the workbook.
        return stats::SaveAsExcel(detail, summary, path, kDetailSheet, kSummarySheet, false, "商品吊牌", progress);
    }

    test::TempDeployment dep;
    test::RecordingPrompts rec;
    QTemporaryDir out;
    data::Rows detail, summary;
};

// The summary has the same first five headings as the detail, though its rows leave date, time and
// format empty.
const QStringList kSummaryHeads{"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量合计"};
const QStringList kDetailHeads{"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量"};

}  // namespace

TEST_F(SaveAsExcelTest, XlsHasSummaryFirstThenDetailReadBackByIndependentReaders)
{
    const QString path = out.filePath("打印区间统计(201461_2014630).xls");
    ASSERT_TRUE(save(path));
    EXPECT_TRUE(rec.recorded.isEmpty());

    const auto x = test::readback::readWithFreexl(path);
    ASSERT_EQ(x.size(), 2);
    EXPECT_EQ(x[0].first, kSummarySheet);
    EXPECT_EQ(x[1].first, kDetailSheet);
    // readWithFreexl puts an apostrophe before text cells, so the comparison covers the type as
    // well as the value: '100001 is text, 10 is a number.
    const auto quoted = [](const QStringList& texts) {
        QStringList out;
        for (const QString& t : texts)
            out << "'" + t;
        return out;
    };
    const auto& sum = x[0].second;
    ASSERT_EQ(sum.size(), 3);
    EXPECT_EQ(sum[0], quoted(kSummaryHeads));
    EXPECT_EQ(sum[1], QStringList({"'100001", "'张三", "", "", "", "10"}));
    EXPECT_EQ(sum[2], QStringList({"'100002", "'李四", "", "", "", "7"}));
    const auto& det = x[1].second;
    // The heading plus the four log rows that lie within June.
    ASSERT_EQ(det.size(), 5);
    EXPECT_EQ(det[0], quoted(kDetailHeads));
    // Looks for the row anywhere in the sheet, so the order of the detail rows is not fixed here.
    EXPECT_TRUE(
        det.contains(QStringList({"'100001", "'张三", "date 2014-06-15", "time 10:00:00", "'标签2-47*110", "3"})));

    // Headings: bold, filled sky blue (colour index 33), thin border on all four sides.
    const QStringList formats = test::readback::runReader("read_xls_format.pl", path).split('\n', Qt::SkipEmptyParts);
    // Six headings on each of the two sheets.
    ASSERT_EQ(formats.size(), 12);
    for (const QString& line : formats) {
        const QStringList f = line.split('|');
        EXPECT_EQ(f[2], "1") << line.toStdString();
        EXPECT_EQ(f[3].toUpper(), "00CCFF") << line.toStdString();
        EXPECT_EQ(f[4], "1,1,1,1") << line.toStdString();
    }
}

TEST_F(SaveAsExcelTest, XlsxHasTheSameSheetsValuesAndHeadingFormat)
{
    const QString path = out.filePath("统计.xlsx");
    ASSERT_TRUE(save(path));
    const QJsonObject book = QJsonDocument::fromJson(test::readback::runReader("read_xlsx.py", path).toUtf8()).object();
    ASSERT_EQ(book["sheets"].toArray(), QJsonArray({kSummarySheet, kDetailSheet}));
    const QJsonObject sum = book["data"][kSummarySheet].toObject();
    const QJsonArray rows = sum["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toArray(), QJsonArray::fromStringList(kSummaryHeads));
    EXPECT_EQ(rows[1].toArray()[0].toString(), "100001");
    // An empty cell may come back as null or as empty text, and both count as empty.
    EXPECT_TRUE(rows[1].toArray()[2].isNull() || rows[1].toArray()[2].toString().isEmpty());
    EXPECT_EQ(rows[1].toArray()[5].toDouble(), 10);
    EXPECT_EQ(rows[2].toArray()[5].toDouble(), 7);
    for (const QJsonValue& h : sum["heads"].toArray()) {
        EXPECT_TRUE(h["bold"].toBool());
        EXPECT_EQ(h["pattern"].toString(), "solid");
        EXPECT_TRUE(h["fill"].toString().endsWith("00CCFF")) << h["fill"].toString().toStdString();
        EXPECT_EQ(h["border"].toArray(), QJsonArray({"thin", "thin", "thin", "thin"}));
    }
    // Columns fitted: the name column of two CJK characters is wider than its bare heading needs.
    EXPECT_GT(sum["widths"]["F"].toDouble(), sum["widths"]["A"].toDouble());
    EXPECT_EQ(book["data"][kDetailSheet]["rows"].toArray().size(), 5);
}

// 打印日期 and 打印时间 are date and time cells with date and time formats, as other
// programs read them; the summary's empty columns stay empty.
TEST_F(SaveAsExcelTest, PrintDateAndTimeAreDateAndTimeCellsInBothFormats)
{
    // The reader gives a time cell the type date as well, so the value and the number format tell
    // the two apart.
    const QString expected = "标签打印明细|4|date|2014-06-15|yyyy-mm-dd\n标签打印明细|4|date|10:00:00|h:mm:ss\n";
    for (const QString name : {"统计.xls", "统计.xlsx"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = out.filePath(name);
        ASSERT_TRUE(save(path));
        const QString cells = test::readback::runReader("read_dates.py", path);
        EXPECT_TRUE(cells.contains(expected)) << cells.toStdString();
        // Four detail rows with a date and a time cell each make 8.
        EXPECT_EQ(cells.count("|date|"), 8) << cells.toStdString();  // four detail rows
        EXPECT_FALSE(cells.contains(QRegularExpression("标签打印合计\\|\\d\\|date"))) << cells.toStdString();
    }
    // Reads the .xls that the loop above has already written, so it must stay after the loop.
    const QString parsed = test::readback::runReader("read_xls_dates.pl", out.filePath("统计.xls"));
    EXPECT_TRUE(parsed.contains("标签打印明细|4|Date|2014-06-15\n标签打印明细|4|Date|10:00:00\n"))
        << parsed.toStdString();
}

TEST_F(SaveAsExcelTest, ProgressRisesPerDetailRecordToHundred)
{
    // Six more June rows on top of the fixture's four make ten records, so each one is worth 10
    // percent.
    for (int i = 0; i < 6; ++i)
        test::addLogRow(dep.db(), "100002", "标签5-80*55", "2014-06-11", "10:00:0" + QString::number(i), 1);
    // The new log rows reach the export through a new fill and a new read. The summary stays as
    // SetUp read it, since progress counts detail records.
    stats::FillDetailTmp(dep.db(), QDate(2014, 6, 1), QDate(2014, 6, 30));
    detail = stats::readExportDetail(dep.db());
    ASSERT_EQ(detail.size(), 10);
    QList<int> seen;
    ASSERT_TRUE(save(out.filePath("p.xls"), [&](int p) { seen << p; }));
    // One call per record: there is no opening 0 and 100 is not repeated.
    EXPECT_EQ(seen, QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST_F(SaveAsExcelTest, UnwritablePathShowsTheErrorAndLeavesNoFile)
{
    // A folder that already has the target's name cannot be opened as a file; the other two paths
    // lie in a folder that does not exist.
    QDir(out.path()).mkdir("existing.xls");
    for (const QString& path :
         {out.filePath("missing/统计.xls"), out.filePath("missing/统计.xlsx"), out.filePath("existing.xls")}) {
        // Cleared for every path, so that the count of one below belongs to this save alone.
        rec.recorded.clear();
        EXPECT_FALSE(save(path)) << path.toStdString();
        ASSERT_EQ(rec.recorded.size(), 1);
        const test::Prompt& m = rec.recorded[0];
        EXPECT_EQ(m.kind, test::Prompt::Message);
        EXPECT_EQ(m.icon, ui::MessageIcon::Warning);
        EXPECT_EQ(m.title, "商品吊牌");
        EXPECT_TRUE(m.text.startsWith("未知错误！ \r\n\r\n")) << m.text.toStdString();
        // After the fixed first line come a number, a colon, the error text and one trailing
        // space.
        EXPECT_TRUE(m.text.contains(QRegularExpression("^未知错误！ \r\n\r\n\\d+:.+ $"))) << m.text.toStdString();
    }
    // The export must not create the missing folder on its way to failing.
    EXPECT_FALSE(QFile::exists(out.filePath("missing")));
    EXPECT_TRUE(QFileInfo(out.filePath("existing.xls")).isDir());
    // The full listing would also show a temporary file left behind by a failed save.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"existing.xls"}));
}

TEST_F(SaveAsExcelTest, TooManyRowsForXlsIsRefusedClearly)
{
    data::Rows big{detail.columns, {}};
    // An .xls sheet holds 65536 rows and the heading takes one of them, so 65535 records would fit
    // and this is one too many.
    big.rows.fill(detail.rows[0], 65536);
    EXPECT_FALSE(stats::SaveAsExcel(big, summary, out.filePath("big.xls"), kDetailSheet, kSummarySheet, false, "t"));
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_TRUE(rec.recorded[0].text.contains("65536"));
    EXPECT_FALSE(QFile::exists(out.filePath("big.xls")));
}
