/*
 * Opens fixture workbooks through openWorkbook and compares sheet names, the active sheet, the
 * last row and cell values with tables written out by hand. The parameterised suites run one test
 * body over many files, so .xls and .xlsx have to give the same answers; the tests after them
 * cover refused input, shared strings, escapes and saved fuzz inputs. A refusal is a
 * WorkbookError, which may come on opening or only when rows are read. Rows and columns passed to
 * cell() count from 1, while activeSheet() counts sheets from 0.
 */
#include "sheets/sheet_xml.h"
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"
#include "sheets/xls_reader.h"
#include "sheets/xlsx_escapes.h"
#include "sheets/xlsx_reader.h"

#include "support/test_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace bexil::sheets {
namespace {

using test::fixturePath;

// An expected cell. The text is compared with CellValue::text() for every kind, so a number is
// written as it prints ("12.5") and an empty cell as "".
struct Cell {
    int row;
    int column;
    CellValue::Kind kind;
    QString text;
};

constexpr auto Text = CellValue::Kind::Text;
constexpr auto Number = CellValue::Kind::Number;
constexpr auto Empty = CellValue::Kind::Empty;

// The item sheet of make_workbooks.pl, the same in both formats.
const std::vector<Cell> kItemCells = {
    {1, 1, Text, "货号"},     {1, 12, Text, "打印数量"}, {2, 1, Text, "A001"},    {2, 2, Text, "羊毛衫"},
    {2, 10, Text, " 12.50 "}, {2, 12, Number, "3"},      {3, 10, Number, "12.5"}, {3, 12, Text, "3件"},
    {3, 11, Empty, ""},       {4, 1, Empty, ""},         {4, 2, Text, "无货号"},  {5, 12, Text, "abc"},
    {6, 1, Number, "1005"},   {6, 10, Number, "12.5"},  // =10+2.5
    {6, 12, Empty, ""},       {7, 2, Text, "Cap-1"},    // ="Cap"&"-1"
    {7, 12, Number, "2"},                               // =1+1
    {2, 13, Empty, ""},       {8, 1, Empty, ""},         {0, 0, Empty, ""},
};

class ItemWorkbook : public testing::TestWithParam<const char*> {};

TEST_P(ItemWorkbook, ReadsTheActiveSheetCellByCell)
{
    const auto book = openWorkbook(fixturePath(GetParam()));
    EXPECT_EQ(book->sheetNames(), QStringList({"说明", "商品", "空白"}));
    EXPECT_EQ(book->activeSheet(), 1);
    EXPECT_EQ(book->activeSheetName(), "商品");
    EXPECT_EQ(book->lastRow(), 7);
    // The table also asks for row 8, past the last row, and for row 0, column 0: a position
    // outside the sheet has to give an Empty value, not an exception.
    for (const Cell& c : kItemCells) {
        const CellValue value = book->cell(c.row, c.column);
        // Kind and text are checked separately because text() alone cannot tell the number 12.5
        // from the text "12.5".
        EXPECT_EQ(value.kind(), c.kind) << c.row << "," << c.column;
        EXPECT_EQ(value.text(), c.text) << c.row << "," << c.column;
    }
}

// absurd_dimensions.xls: items.xls with a DIMENSIONS record claiming a million rows,
// which is only a hint: the cells count.
INSTANTIATE_TEST_SUITE_P(Formats, ItemWorkbook, testing::Values("items.xls", "items.xlsx", "absurd_dimensions.xls"));

// A fixture with its expected last row and a sample of its cells. The sample need not reach the
// last row: cell_kinds.xlsx has 9 rows, but its listed cells stop at row 2.
struct SmallBook {
    const char* file;
    int lastRow;
    std::vector<Cell> cells;
};

class SmallWorkbook : public testing::TestWithParam<SmallBook> {};

TEST_P(SmallWorkbook, ReadsItsCells)
{
    const SmallBook& b = GetParam();
    const auto book = openWorkbook(fixturePath(b.file));
    EXPECT_EQ(book->lastRow(), b.lastRow);
    for (const Cell& c : b.cells) {
        EXPECT_EQ(book->cell(c.row, c.column).kind(), c.kind) << c.row << "," << c.column;
        EXPECT_EQ(book->cell(c.row, c.column).text(), c.text) << c.row << "," << c.column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SmallWorkbook,
    testing::Values(
        SmallBook{"heading_only.xls", 1, {{1, 1, Text, "货号"}, {2, 1, Empty, ""}}},
        SmallBook{"heading_only.xlsx", 1, {{1, 1, Text, "货号"}, {2, 1, Empty, ""}}},
        SmallBook{"users.xls", 4, {{2, 1, Number, "888888"}, {2, 2, Text, "管理员甲"}, {3, 1, Text, "1001"}}},
        SmallBook{"users.xlsx", 4, {{2, 1, Number, "888888"}, {2, 2, Text, "管理员甲"}, {3, 1, Text, "1001"}}},
        // shared string of rich-text runs, a boolean
        SmallBook{"rich_text.xlsx", 2, {{2, 1, Text, "B007"}, {2, 2, Text, "TRUE"}}},
        // inline strings, rows and cells without numbers, error, exponent, formula text
        SmallBook{"cell_kinds.xlsx",
                  9,
                  {{1, 1, Text, "货号"},
                   {2, 1, Text, " A 01"},
                   {2, 2, Text, "FALSE"},
                   {2, 3, Text, "#DIV/0!"},
                   {2, 4, Number, "1500"},
                   {2, 5, Text, "x"}}},
        // prefixed names, entities, CDATA, phonetic hints left out, a repeated cell
        SmallBook{"xml_forms.xlsx",
                  3,
                  {{1, 1, Text, "&<中国>"}, {3, 1, Text, "东京"}, {3, 3, Number, "7"}, {2, 1, Empty, ""}}}),
    [](const testing::TestParamInfo<SmallBook>& info) {
        // A gtest case name may hold only letters, digits and underscores, so users.xls becomes
        // users_xls. Keeping the extension keeps it distinct from users_xlsx.
        return QString(info.param.file).replace('.', '_').toStdString();
    });

class BadWorkbook : public testing::TestWithParam<const char*> {};

TEST_P(BadWorkbook, IsRefusedWithAnError)
{
    try {
        // A damaged sheet may show only once it is read.
        const auto book = openWorkbook(fixturePath(GetParam()));
        // The callback ignores the rows; going through them is what brings out damage that opening
        // did not meet.
        book->readRows([](const SheetRow&) {});
        FAIL() << "read " << GetParam();
    } catch (const WorkbookError& e) {
        // The parameter is the bare file name, so a message with the whole path passes too.
        EXPECT_TRUE(e.description().contains(GetParam())) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BadWorkbook,
                         testing::Values("not_a_workbook.xls", "truncated.xls", "truncated.xlsx", "absurd_rows.xlsx",
                                         "missing.xls", "encrypted.xls"));

TEST(WorkbookInput, AFolderOrAFifoIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.xls");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here: a
    // reader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {dir.path(), fifo})
        EXPECT_THROW(openWorkbook(path), WorkbookError) << path.toStdString();
}

// One table of shared strings named by 40 relationships is read once (forty times would
// pass the workbook's inflation budget), and a table of 300 MiB in pieces, not held;
// entities a DOCTYPE defines are never expanded.
TEST(WorkbookInput, SharedPartsAreReadOnceAndEntitiesNotExpanded)
{
    const auto links = openWorkbook(fixturePath("shared_strings_links.xlsx"));
    EXPECT_EQ(links->cell(1, 12).text(), "打印数量");
    // Counts the calls of the callback given to openWorkbook. At least 300 calls for a table of
    // 300 MiB means one per MiB or more on average.
    int pieces = 0;
    const auto bomb = openWorkbook(fixturePath("bomb_shared_strings.xlsx"), [&] { ++pieces; });
    EXPECT_EQ(bomb->cell(1, 12).text(), "打印数量");
    EXPECT_GE(pieces, 300);
    const auto laughs = openWorkbook(fixturePath("entity_laughs.xlsx"));
    // The reference stays in the text as it was written, and the file is still accepted.
    EXPECT_EQ(laughs->cell(1, 1).text(), "货号&lol9;");
    EXPECT_EQ(laughs->cell(1, 2).text(), "&lol9;");
}

// _xHHHH_ stands for a UTF-16 code unit (the writer writes a carriage return so);
// _x005F_ escapes a literal "_x".
TEST(WorkbookInput, XlsxEscapesAreDecoded)
{
    // An XML parser turns a raw "\r\n" into "\n", so the first text survives only if its carriage
    // return is escaped. "_x00" is too short to be an escape and must pass through unchanged.
    const QStringList texts = {"line1\r\nline2", "tab\there", "_x00"};
    QTemporaryDir dir;
    const QString path = dir.filePath("escapes.xlsx");
    WorkbookWriter writer;
    auto& sheet = writer.addSheet("商品", {"货号"});
    for (const QString& t : texts)
        sheet.rows.append({CellValue(t)});
    writer.save(path);
    const auto book = openWorkbook(path);
    // The heading takes row 1, so text i is in row i + 2.
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(book->cell(i + 2, 1).text(), texts[i]);
    // "_x005F_" gives "_", and the "x000D_" after it is not decoded again, which leaves a literal
    // "_x000D_". Lower-case hex digits count ("_x000d_" is a carriage return), while "_x12G4_"
    // stays because G is no hex digit.
    EXPECT_EQ(decodeXlsxEscapes("_x005F_x000D_|_x000d_|_x12G4_"), "_x000D_|\r|_x12G4_");
}

// Inputs that once crashed a reader under the fuzzer (tests/fixtures/fuzz/<target>/):
// each is read as the fuzz target reads it and may only be refused.
TEST(FuzzFindings, AreReadOrRefusedWithoutCrashing)
{
    // Swallows only WorkbookError: an exception of another type escapes and fails the test.
    const auto readAll = [](const QString& file, auto open) {
        try {
            const auto book = open(file);
            // A damaged file can claim a huge last row, so the loop is capped, and it also asks
            // for one row past the end: a last row of 3 reads rows 1 to 4, one of 1,000,000 reads
            // rows 1 to 5001.
            for (int r = 1; r <= std::min(book->lastRow(), 5000) + 1; ++r)
                for (int c = 1; c <= 12; ++c)
                    (void)book->cell(r, c).text();
        } catch (const WorkbookError&) {
        }
    };
    int inputs = 0;
    for (const char* target : {"fuzz_xls_reader", "fuzz_xlsx_reader", "fuzz_sheet_xml"}) {
        const QDir dir(fixturePath(QString("fuzz/") + target));
        for (const QString& name : dir.entryList(QDir::Files)) {
            const QString file = dir.filePath(name);
            SCOPED_TRACE(file.toStdString());
            ++inputs;
            // The folder decides which reader runs, so openWorkbook's own choice between formats
            // plays no part.
            if (QString(target) == "fuzz_xls_reader") {
                readAll(file, [](const QString& f) { return openXlsWorkbook(f); });
            } else if (QString(target) == "fuzz_xlsx_reader") {
                readAll(file, [](const QString& f) { return openXlsxWorkbook(f); });
            } else {
                // These inputs are bare sheet XML rather than whole workbooks, so their bytes go
                // straight to the scanner.
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                try {
                    scanSheetXml(f.readAll(), file, [](SheetXmlCell&) {});
                } catch (const WorkbookError&) {
                }
            }
        }
    }
    // Listing a folder that does not exist gives no names, so without this count a wrong fixture
    // path would pass with nothing read.
    EXPECT_GT(inputs, 0);
}

TEST(CellValue, TextOfNumbersAndTexts)
{
    EXPECT_EQ(CellValue(3.0).text(), "3");
    EXPECT_EQ(CellValue(12.5).text(), "12.5");
    EXPECT_EQ(CellValue(" 12.50 ").text(), " 12.50 ");
    EXPECT_EQ(CellValue().text(), "");
    // An integer becomes a double, a string that looks like a date stays text, and an invalid
    // QVariant gives the empty value.
    EXPECT_EQ(CellValue::fromVariant(QVariant(qint64(7))), CellValue(7.0));
    EXPECT_EQ(CellValue::fromVariant(QVariant("2014-06-01")), CellValue("2014-06-01"));
    EXPECT_TRUE(CellValue::fromVariant(QVariant()).isEmpty());
}

}  // namespace
}  // namespace bexil::sheets
