/*
 * Checks how wide a column is made for its heading and values, counting a wide character as two
 * units and a narrow one as one. The first case gives expected widths for whole columns, the
 * second compares the width worked out from a value with the width of its text.
 */
#include "sheets/column_width.h"

#include <gtest/gtest.h>

namespace bexil::sheets {
namespace {

TEST(ColumnWidth, CountsWideCharactersTwiceAndTheBoldHeadingTimesOnePointOne)
{
    const CellValue narrow("AB12");
    const CellValue wide("羊毛衫衬衫");
    const CellValue number(12.5);
    const CellValue huge(QString(300, 'x'));
    // The wider of heading times 1.1 and longest value wins, then 2 is added. 货号 is 4 units, so
    // 4.4 beats AB12 and gives 6.4, while five wide characters make 10 and give 12. The 300
    // letters stop at the upper limit of 255.
    struct Case {
        QString heading;
        QList<const CellValue*> values;
        double width;
    } cases[] = {
        {"货号", {}, 4 * 1.1 + 2},
        {"货号", {&narrow}, 4 * 1.1 + 2},
        {"货号", {&narrow, &wide}, 10 + 2},
        {"qty", {&number}, 4 + 2},
        {"", {&huge}, 255},
        {"标签打印数量合计", {}, 16 * 1.1 + 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fittedColumnWidth(c.heading, c.values), c.width) << c.heading.toStdString();
    // Three wide characters and one narrow: 2 + 2 + 2 + 1.
    EXPECT_EQ(textWidthUnits("ａ１、A"), 7);  // full-width forms and CJK punctuation count 2
}

// Widths worked out without the text are those of the text.
TEST(ColumnWidth, ValueWidthIsTheWidthOfItsText)
{
    const QList<CellValue> values = {
        CellValue(),
        CellValue(0),
        CellValue(7),
        CellValue(-7),
        CellValue(10),
        CellValue(99999),
        CellValue(-100000),
        CellValue(12.5),
        CellValue(1e15),
        CellValue(123456789012345.0),
        CellValue(-1e20),
        CellValue(1e-7),
        CellValue::date(QDate(2014, 6, 1)),
        CellValue::date(QDate(999, 1, 1)),
        CellValue::date(QDate(9999, 12, 31)),
        CellValue::time(QTime(0, 0)),
        CellValue::time(QTime(23, 59, 59)),
        CellValue("羊毛衫 XL"),
        CellValue(QString::fromUcs4(U"\U00020000a")),
    };
    for (const CellValue& v : values)
        EXPECT_EQ(cellWidthUnits(v), textWidthUnits(v.text())) << v.text().toStdString();
    EXPECT_EQ(textWidthUnits(QString::fromUcs4(U"\U00020000a")),
              3);  // a wide character beyond 16 bits counts once, 2 units
}

}  // namespace
}  // namespace bexil::sheets
