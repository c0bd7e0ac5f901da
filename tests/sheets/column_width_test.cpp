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
    EXPECT_EQ(textWidthUnits("ａ１、A"), 7);  // full-width forms and CJK punctuation count 2
}

}  // namespace
}  // namespace bexil::sheets
