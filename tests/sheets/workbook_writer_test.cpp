/*
 * Saves workbooks with WorkbookWriter and reads them back, through libraries that share no code
 * with the writer and through openWorkbook, so a mistake common to our writer and reader still
 * shows. A workbook is filled by addSheet, whose table takes its rows either at once in rows or
 * one at a time from feed; save() then picks the format by the path it is given. The later tests
 * make save() fail: it has to throw a WorkbookError carrying an errno value or kFormatError, and
 * leave the target folder as it was. Those tests work in a QTemporaryDir of their own because they
 * compare the folder's whole contents.
 */
#include "sheets/workbook_writer.h"

#include "sheets/column_width.h"
#include "sheets/shared_string_table.h"
#include "sheets/workbook_reader.h"
#include "support/independent_readers.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sys/resource.h>

namespace bexil::sheets {
namespace {

// The two lists differ only in their last heading. Both have six entries, the number of columns
// the ParseExcel test loops over.
const QStringList kSummaryHeadings{"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量合计"};
const QStringList kDetailHeadings{"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量"};

// Sample used by most round trips here. The codes in the first column are texts made of digits and
// the last column holds numbers, so a writer that guessed types from the look of a value would be
// caught. The empty strings stand for cells without a value.
WorkbookWriter statisticsWorkbook()
{
    WorkbookWriter book;
    book.addSheet("标签打印合计", kSummaryHeadings).rows = {
        {"888888", "管理员", "", "", "", 5.0},
        {"1001", "张三", "", "", "", 12.5},
    };
    book.addSheet("标签打印明细", kDetailHeadings).rows = {
        {"888888", "管理员", "2014-06-01", "09:00:00", "服装吊牌（大）", 3.0},
        {"888888", "管理员", "2014-06-02", "10:30:00", "格式二", 2.0},
        {"1001", "张三", "2014-06-30", "17:45:10", "格式三", 12.5},
    };
    return book;
}

// Hidden entries are listed too, because the writer's temporary files have names that begin with a
// dot; without them a leftover would go unnoticed.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(XlsWriter, SheetsHeadingsAndValuesReadBackWithFreexl)
{
    const QString path = bexil::test::outputPath("statistics.xls");
    statisticsWorkbook().save(path);
    const auto sheets = test::readback::readWithFreexl(path);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].first, "标签打印合计");
    EXPECT_EQ(sheets[1].first, "标签打印明细");
    ASSERT_EQ(sheets[0].second.size(), 3);
    ASSERT_EQ(sheets[1].second.size(), 4);
    // The readback puts an apostrophe before a text: the text 888888 comes back as '888888, the
    // number 5 as plain 5, and a missing cell as an empty string.
    QStringList quotedSummary;
    for (const QString& h : kSummaryHeadings)
        quotedSummary.append("'" + h);
    EXPECT_EQ(sheets[0].second[0], quotedSummary);
    EXPECT_EQ(sheets[0].second[1], QStringList({"'888888", "'管理员", "", "", "", "5"}));
    EXPECT_EQ(sheets[0].second[2], QStringList({"'1001", "'张三", "", "", "", "12.5"}));
    EXPECT_EQ(sheets[1].second[1],
              QStringList({"'888888", "'管理员", "'2014-06-01", "'09:00:00", "'服装吊牌（大）", "3"}));
    // Row 0 is the heading, so index 3 is the third data row, and column 5 is its quantity.
    EXPECT_EQ(sheets[1].second[3][5], "12.5");
}

TEST(XlsWriter, HeadingFormatAndWidthsReadBackWithParseExcel)
{
    const QString path = bexil::test::outputPath("statistics_format.xls");
    // Kept in a variable because the expected widths are worked out below from the same tables
    // that were saved.
    const WorkbookWriter book = statisticsWorkbook();
    book.save(path);
    const QJsonObject seen = test::readback::readWithParseExcel(path);
    ASSERT_FALSE(seen.contains("error")) << seen["error"].toString().toStdString();
    const QJsonArray sheets = seen["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 2);
    for (int s = 0; s < 2; ++s) {
        const QJsonObject sheet = sheets[s].toObject();
        const QJsonArray heading = sheet["heading"].toArray();
        ASSERT_EQ(heading.size(), 6);
        for (int c = 0; c < 6; ++c) {
            const QJsonObject cell = heading[c].toObject();
            // On failure the sheet and column indexes print side by side: "13" is sheet 1, column
            // 3.
            EXPECT_TRUE(cell["bold"].toBool()) << s << c;
            EXPECT_EQ(cell["fill"].toArray()[0].toInt(), 1) << "solid pattern";
            EXPECT_EQ(cell["fill"].toArray()[1].toInt(), 40) << "palette entry of colour index 33";
            EXPECT_EQ(cell["border"].toArray(), QJsonArray({1, 1, 1, 1})) << "thin on four sides";
        }
        const SheetTable& table = book.sheets()[s];
        for (int c = 0; c < 6; ++c) {
            // The pointers refer to cells inside the book's own tables, so the book must stay
            // alive and unchanged while they are used.
            QList<const CellValue*> values;
            for (const auto& row : table.rows)
                values.append(&row[c]);
            // The expected value comes from fittedColumnWidth itself, so this shows that the file
            // carries the fitted width of heading and values, not that the fitting rule is right.
            // The tolerance leaves room for rounding in the stored width.
            EXPECT_NEAR(sheet["widths"].toArray()[c].toDouble(), fittedColumnWidth(table.headings[c], values), 0.15);
        }
    }
}

TEST(XlsxWriter, SheetsValuesAndHeadingFormatReadBackWithOpenpyxl)
{
    const QString path = bexil::test::outputPath("statistics.xlsx");
    const WorkbookWriter book = statisticsWorkbook();
    book.save(path);
    const QJsonObject seen = test::readback::readWithOpenpyxl(path);
    ASSERT_FALSE(seen.contains("error")) << seen["error"].toString().toStdString();
    const QJsonArray sheets = seen["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0]["name"].toString(), "标签打印合计");
    EXPECT_EQ(sheets[1]["name"].toString(), "标签打印明细");
    const QJsonArray summary = sheets[0]["rows"].toArray();
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0].toArray(), QJsonArray::fromStringList(kSummaryHeadings));
    // The empty strings of the sample come back as null, while the code 888888 stays a string and
    // the quantity a number.
    EXPECT_EQ(summary[1].toArray(), QJsonArray({"888888", "管理员", QJsonValue(), QJsonValue(), QJsonValue(), 5}));
    EXPECT_EQ(summary[2].toArray()[5].toDouble(), 12.5);
    const QJsonArray detail = sheets[1]["rows"].toArray();
    ASSERT_EQ(detail.size(), 4);
    EXPECT_EQ(detail[3].toArray()[2].toString(), "2014-06-30");
    for (const QJsonValue& sheet : sheets) {
        for (const QJsonValue& cell : sheet["heading"].toArray()) {
            EXPECT_TRUE(cell["bold"].toBool());
            // openpyxl gives a colour as ARGB: FF is the alpha part and 00CCFF the colour.
            EXPECT_EQ(cell["fill"].toArray(), QJsonArray({"solid", "FF00CCFF"}));
            EXPECT_EQ(cell["border"].toArray(), QJsonArray({"thin", "thin", "thin", "thin"}));
        }
        // The stored width holds 5 pixels of padding (a character is 7 pixels wide).
        EXPECT_NEAR(sheet["widths"].toArray()[0].toDouble(), textWidthUnits("识别代码") * 1.1 + 2 + 5 / 7.0, 0.15);
    }
    // In this column a value is wider than the heading, seven characters against four, so the
    // factor 1.1 applied to the heading's width above does not appear.
    EXPECT_NEAR(sheets[1]["widths"].toArray()[4].toDouble(), textWidthUnits("服装吊牌（大）") + 2 + 5 / 7.0, 0.15);
}

// Each kind of value as openpyxl reads it back (value, data type, number format) and as our reader does.
TEST(XlsxWriter, CellsReadBackWithTheirTypesAndNumberFormats)
{
    // One value to save and what each reader should report for it. The type is openpyxl's letter
    // for the cell: s for a string, n for a number, d for a date or time, e for an error.
    struct Case {
        const char* what;
        CellValue value;
        QJsonValue theirs;
        const char* type;
        const char* format;
        std::optional<CellValue> ours = {};  // the value itself unless given
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // A date or time is stored as a number of days with a number format. openpyxl turns it back
    // into a date, but our reader returns the number: 2014-06-30 is 41820, and 18:00 is 18 / 24 =
    // 0.75. Infinity has no number form in a cell, so it becomes the error #NUM!, which our reader
    // gives as text. 0.1 + 0.2 needs all 17 digits to come back as the same double.
    const std::vector<Case> cases = {
        {"CJK text", "服装吊牌（大）", "服装吊牌（大）", "s", "General"},
        {"empty text: no cell", "", QJsonValue(), "n", "General", CellValue()},
        {"markup and outer spaces", " <a & \"b\"> ", " <a & \"b\"> ", "s", "General"},
        {"beyond the BMP", "𠀀😀", "𠀀😀", "s", "General"},
        // openpyxl leaves the escapes of shared strings as they are; our reader decodes them.
        {"control characters",
         "a\x01"
         "b\x1f\r",
         "a_x0001_b_x001F__x000D_", "s", "General"},
        {"text that looks like an escape", "_x000D_", "_x000D_", "s", "General"},
        {"whole number", 100000.0, 100000, "n", "General"},
        {"shortest exact double", 0.1 + 0.2, 0.30000000000000004, "n", "General"},
        {"large number", -1e20, -1e20, "n", "General"},
        {"date", CellValue::date(QDate(2014, 6, 30)), "2014-06-30 00:00:00", "d", "yyyy-mm-dd", CellValue(41820.0)},
        {"time", CellValue::time(QTime(18, 0)), "18:00:00", "d", "h:mm:ss", CellValue(0.75)},
        {"infinity", infinity, "#NUM!", "e", "General", CellValue("#NUM!")},
    };
    WorkbookWriter book;
    // The second heading is empty on purpose and is looked at after the loop. The data rows have a
    // single cell, so they are shorter than the heading row.
    SheetTable& sheet = book.addSheet("值", {"值", ""});
    for (const Case& c : cases)
        sheet.rows.append({c.value});
    const QString path = bexil::test::outputPath("values.xlsx");
    book.save(path);

    const QJsonObject seen = test::readback::readWithOpenpyxl(path)["sheets"][0].toObject();
    ASSERT_EQ(seen["rows"].toArray().size(), qsizetype(cases.size()) + 1) << seen["error"].toString().toStdString();
    const auto ours = openWorkbook(path);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The heading is row 0 of the readback, so case 0 is at index 1 there and in row 2 for
        // cell(), which counts from 1.
        const int row = int(i) + 1;
        EXPECT_EQ(seen["rows"][row][0], c.theirs)
            << c.what << ": " << seen["rows"][row][0].toVariant().toString().toStdString();
        EXPECT_EQ(seen["types"][row][0].toString(), c.type) << c.what;
        EXPECT_EQ(seen["formats"][row][0].toString(), c.format) << c.what;
        EXPECT_EQ(ours->cell(row + 1, 1), c.ours.value_or(c.value)) << c.what;
    }
    // The empty heading is a formatted blank cell.
    EXPECT_EQ(seen["heading"][1]["fill"].toArray(), QJsonArray({"solid", "FF00CCFF"}));
    EXPECT_EQ(seen["rows"][0][1], QJsonValue());
}

// Past the shared strings' limit new texts go inline; both read back in order.
TEST(XlsxWriter, TextsPastTheSharedStringLimitGoInline)
{
    // Ten different texts more than the table accepts, so at least ten have to go inline.
    const int count = int(SharedStringTable::kMaxTexts) + 10;
    WorkbookWriter book;
    SheetTable& sheet = book.addSheet("货号", {"货号"});
    // Gives one row per call and returns false once there are no more, so the sheet is never held
    // in memory as a whole. The counter belongs to the lambda, which is why it is mutable.
    sheet.feed = [i = 0, count](QList<CellValue>& row) mutable {
        if (i == count)
            return false;
        row = {QString("货号%1").arg(i++)};
        return true;
    };
    const QString path = bexil::test::outputPath("inline_texts.xlsx");
    book.save(path);
    const QJsonObject theirs = test::readback::readActiveSheetIndependently(path);
    const QJsonArray cells = theirs["cells"].toArray();
    // The cells come as one flat list with the heading first, so text 0 is cells[1] and must be in
    // row 2, column 1.
    ASSERT_EQ(cells.size(), count + 1) << theirs["error"].toString().toStdString();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(cells[i + 1], QJsonArray({i + 2, 1, QString("货号%1").arg(i)})) << i;
    const auto ours = openWorkbook(path);
    // The last text, number count - 1, is in row count + 1, which is also the last row of the
    // sheet.
    EXPECT_EQ(ours->cell(count + 1, 1).text(), QString("货号%1").arg(count - 1));
    EXPECT_EQ(ours->lastRow(), count + 1);
}

// An exported workbook can be imported again: our readers see the first sheet active.
TEST(WorkbookWriter, ReadBackByTheImportReaders)
{
    QTemporaryDir dir;
    for (const char* name : {"roundtrip.xls", "roundtrip.xlsx"}) {
        const QString path = dir.filePath(name);
        statisticsWorkbook().save(path);
        const auto book = openWorkbook(path);
        EXPECT_EQ(book->sheetNames(), QStringList({"标签打印合计", "标签打印明细"})) << name;
        EXPECT_EQ(book->activeSheet(), 0) << name;
        EXPECT_EQ(book->lastRow(), 3) << name;
        EXPECT_EQ(book->cell(1, 6).text(), "打印数量合计") << name;
        EXPECT_EQ(book->cell(3, 2).text(), "张三") << name;
        // Comparing CellValue objects rather than texts also checks that the quantity came back as
        // a number.
        EXPECT_EQ(book->cell(3, 6), CellValue(12.5)) << name;
        EXPECT_TRUE(book->cell(2, 3).isEmpty()) << name;
    }
}

TEST(XlsWriter, LongAndManyTextsCrossSharedStringRecords)
{
    QTemporaryDir dir;
    WorkbookWriter book;
    SheetTable& sheet = book.addSheet("明细", {"文本"});
    // 10,006 bytes of UTF-16: the text goes on in a CONTINUE record. (libfreexl 1.0.6 fails
    // on a text spanning three records followed by more texts, so none is longer here.)
    const QString longText = QString("长文本").repeated(1667) + "end";
    // The long text goes before the short ones, so those read back correctly only if the reader
    // finds its place again after the continued record.
    sheet.rows.append({longText});
    for (int i = 0; i < 3000; ++i)
        sheet.rows.append({QString("货号%1").arg(i)});
    const QString path = bexil::test::outputPath("long_texts.xls");
    book.save(path);
    const auto sheets = test::readback::readWithFreexl(path);
    ASSERT_EQ(sheets.size(), 1);
    // The heading, the long text and 3,000 short ones. Text i is therefore at index i + 2, and
    // 2999 at 3001.
    ASSERT_EQ(sheets[0].second.size(), 3002);
    EXPECT_EQ(sheets[0].second[1][0], "'" + longText);
    EXPECT_EQ(sheets[0].second[2][0], "'货号0");
    EXPECT_EQ(sheets[0].second[3001][0], "'货号2999");
}

// A workbook that save() must refuse. The file is relative to the test's temporary folder, and
// number is the expected WorkbookError::number(): kFormatError for contents the format cannot
// hold, an errno value when the file system refuses.
struct Refusal {
    const char* what;
    QString file;
    WorkbookWriter book;
    int number;
};

WorkbookWriter sheetOfRows(int dataRows)
{
    WorkbookWriter book;
    book.addSheet("明细", {"数量"}).rows = QList<QList<CellValue>>(dataRows, QList<CellValue>{1.0});
    return book;
}

WorkbookWriter namedSheets(const QStringList& names)
{
    WorkbookWriter book;
    for (const QString& name : names)
        book.addSheet(name, {"a"});
    return book;
}

TEST(WorkbookWriter, RefusalsLeaveNoFileAndAnExistingOneUnchanged)
{
    QTemporaryDir dir;
    const std::vector<Refusal> cases = {
        {"65,537 rows in .xls", "rows.xls", sheetOfRows(65536), WorkbookError::kFormatError},
        {"257 columns in .xls", "columns.xls",
         [] {
             WorkbookWriter b;
             b.addSheet("宽", QStringList(257, "h"));
             return b;
         }(),
         WorkbookError::kFormatError},
        {"repeated sheet name", "names.xlsx", namedSheets({"合计", "合计"}), WorkbookError::kFormatError},
        {"invalid sheet name", "slash.xls", namedSheets({"a/b"}), WorkbookError::kFormatError},
        {"no sheet", "none.xls", WorkbookWriter(), WorkbookError::kFormatError},
        {"control character in an .xlsx sheet name", "tab.xlsx", namedSheets({"a\tb"}), WorkbookError::kFormatError},
        {"16,385 columns in .xlsx", "columns.xlsx",
         [] {
             WorkbookWriter b;
             b.addSheet("宽", QStringList(16385, "h"));
             return b;
         }(),
         WorkbookError::kFormatError},
        {"text over 32,767 characters in .xlsx", "text.xlsx",
         [] {
             WorkbookWriter b;
             b.addSheet("长", {"a"}).rows = {{"短"}, {QString(32768, u'长')}};
             return b;
         }(),
         WorkbookError::kFormatError},
        {"1,048,577 rows in .xlsx, refused once written", "rows.xlsx",
         [] {
             WorkbookWriter b;
             // Returns true for n from 0 to 1,048,575, which is 1,048,576 rows, and the heading
             // makes one too many. The number of rows from a feed is not known beforehand, so this
             // case fails with part of the file already written, and the temporary file has to be
             // cleared away.
             b.addSheet("明细", {"数量"}).feed = [n = 0](QList<CellValue>& row) mutable {
                 row = {1.0};
                 return n++ < 1048576;
             };
             return b;
         }(),
         WorkbookError::kFormatError},
        {"missing folder .xls", "no/such/folder.xls", namedSheets({"合计"}), ENOENT},
        {"missing folder .xlsx", "no/such/folder.xlsx", namedSheets({"合计"}), ENOENT},
    };
    for (const Refusal& c : cases) {
        const QString path = dir.filePath(c.file);
        try {
            c.book.save(path);
            // ADD_FAILURE lets the loop go on, where FAIL would end the test and hide the results
            // of the remaining cases.
            ADD_FAILURE() << c.what << ": saved";
        } catch (const WorkbookError& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
            EXPECT_TRUE(e.description().contains(path)) << c.what << ": " << e.what();
        }
    }
    // Looked at once after all the cases, so it covers each of them. It also shows that the
    // missing folder "no" was not created.
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty()) << folderEntries(dir.path()).join(' ').toStdString();

    const QString existing = dir.filePath("existing.xls");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    // The old contents must survive a refused save, and the folder listing below shows that no
    // temporary file stayed beside them.
    EXPECT_THROW(sheetOfRows(65536).save(existing), WorkbookError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    EXPECT_EQ(folderEntries(dir.path()), QStringList({"existing.xls"}));
}

TEST(WorkbookWriter, FailureAfterWritingRemovesTheTemporaryFile)
{
    for (const char* name : {"taken.xls", "taken.xlsx"}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QDir().mkdir(path));  // a folder where the file should go: the final rename fails
        try {
            statisticsWorkbook().save(path);
            ADD_FAILURE() << name << ": saved";
        } catch (const WorkbookError& e) {
            // rename() reports EISDIR when a file is to replace a folder, so the error of that
            // last step has to reach the caller with its number.
            EXPECT_EQ(e.number(), EISDIR) << e.what();
        }
        // Only the folder made above is left: the finished temporary file was removed although
        // writing it had succeeded.
        EXPECT_EQ(folderEntries(dir.path()), QStringList({name}));
    }
}

// The rows are deflated on a thread of their own: a write failing there reaches the caller.
TEST(WorkbookWriter, FileSizeLimitWhileRowsAreWrittenIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.xlsx");
    WorkbookWriter book;
    SheetTable& sheet = book.addSheet("日志", {"编号"});
    // The multiples of 7.123 have varied digits and so compress less than a repeated value would;
    // the output must pass the size limit set below for the test to mean anything. The row filled
    // by the call that returns false is not part of the sheet.
    sheet.feed = [n = 0](QList<CellValue>& row) mutable {
        row = {CellValue(double(++n) * 7.123)};
        return n <= 200'000;
    };
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ ends the process by default. When it is ignored, a write past the limit fails with
    // EFBIG instead, which is the error the writer should report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 256 << 10 is 262,144 bytes. Only the soft limit is lowered, because an unprivileged process
    // cannot raise a lowered hard limit again.
    limited.rlim_cur = 256 << 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Stays empty if save() succeeds, so the comparison with EFBIG fails in that case as well.
    std::optional<int> number;
    try {
        book.save(path);
    } catch (const WorkbookError& e) {
        number = e.number();
    }
    // The limit and the signal handler belong to the whole process, so both are put back before
    // the checks; otherwise later tests and gtest's own output files would run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(number, EFBIG);
    EXPECT_EQ(folderEntries(dir.path()), QStringList());
}

TEST(WorkbookWriter, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("统计.xlsx");
    namedSheets({"旧"}).save(path);
    statisticsWorkbook().save(path);
    // Two sheets instead of the single old one show that the second save replaced the contents.
    EXPECT_EQ(test::readback::readWithOpenpyxl(path)["sheets"].toArray().size(), 2);
    EXPECT_EQ(folderEntries(dir.path()), QStringList({"统计.xlsx"}));
    // Temporary files are commonly readable by their owner alone; the file that ends up in place
    // must be readable by others too.
    EXPECT_EQ(QFile(path).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
}

}  // namespace
}  // namespace bexil::sheets
