// Our readers against readers that are not ours, on workbooks from several writers.
#include "sheets/workbook_reader.h"
#include "support/independent_readers.h"

#include "support/test_paths.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace bexil::sheets {
namespace {

class IndependentReader : public testing::TestWithParam<const char*> {};

// Both readers' cells are flattened to [row, column, value] and compared position by position, so
// kinds, values and order all have to agree. The other reader lists only cells with a value, so an
// empty cell reported by ours would show up as a difference.
TEST_P(IndependentReader, SeesTheSameActiveSheetCellByCell)
{
    const QString path = test::fixturePath(GetParam());
    const QJsonObject theirs = test::readback::readActiveSheetIndependently(path);
    ASSERT_FALSE(theirs.contains("error")) << theirs.value("error").toString().toStdString();
    const auto book = openWorkbook(path);

    QStringList names;
    for (const QJsonValue& n : theirs.value("names").toArray())
        names << n.toString();
    EXPECT_EQ(book->sheetNames(), names);
    EXPECT_EQ(book->activeSheet(), theirs.value("active").toInt());

    QJsonArray ours;
    book->readRows([&](const SheetRow& row) {
        for (const SheetRow::Cell& c : row.cells) {
            // Numbers are compared as numbers and everything else as text, which is also how the
            // other reader gives booleans and errors.
            const QJsonValue value = c.value.isNumber() ? QJsonValue(c.value.number()) : QJsonValue(c.value.text());
            ours.append(QJsonArray{row.number, c.column, value});
        }
    });
    const QJsonArray cells = theirs.value("cells").toArray();
    EXPECT_EQ(ours.size(), cells.size());
    // The size check above doesn't end the test, so the loop stops at the shorter list. After a
    // missing or extra cell the later ones are shifted, which makes the first message the useful
    // one.
    for (qsizetype i = 0; i < std::min(ours.size(), cells.size()); ++i) {
        const QJsonArray a = ours[i].toArray();
        const QJsonArray b = cells[i].toArray();
        // Values are cut to 20 characters to keep the failure messages short.
        const auto shown = [](const QJsonArray& cell) {
            return QString("%1,%2 %3")
                .arg(cell[0].toInt())
                .arg(cell[1].toInt())
                .arg(cell[2].toVariant().toString().left(20))
                .toStdString();
        };
        EXPECT_EQ(a, b) << "ours " << shown(a) << " / theirs " << shown(b);
    }
    EXPECT_EQ(book->lastRow(), theirs.value("lastRow").toInt());
}

// Perl's Spreadsheet::WriteExcel and Excel::Writer::XLSX, LibreOffice, Gnumeric, and an
// Excel 95 workbook in GBK written record by record.
INSTANTIATE_TEST_SUITE_P(Writers, IndependentReader,
                         testing::Values("items.xls", "items.xlsx", "users.xls", "users.xlsx", "empty_texts.xls",
                                         "empty_texts.xlsx", "office_lo.xls", "office_lo.xlsx", "office_gnumeric.xls",
                                         "office_gnumeric.xlsx", "excel95_gbk.xls"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // items.xls becomes items_xls.
                             return QString(info.param).replace('.', '_').toStdString();
                         });

}  // namespace
}  // namespace bexil::sheets
