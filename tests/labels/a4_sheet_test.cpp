/*
 * Checks how labels are laid out on an A4 sheet: the default sheet of each format, the refusal of
 * sheets that do not fit, the place of the n-th label and the settings kept in the ini file.
 * Sheets are described in millimetres, while places are worked out in twips, 1440 to the inch. A
 * refusal is a text for the user, and an empty text means that the sheet is accepted.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/ini_file.h"
#include "formats/label_formats.h"
#include "labels/a4_sheet.h"

using namespace bexil;
using namespace bexil::labels;

TEST(A4Sheet, EveryFormatHasItsLabelSizeAndADefaultSheetThatFits)
{
    struct Case {
        QSizeF mm;
        int columns, rows;
    };
    // With the margin of 10, four columns of 45 mm take 190 of 210 mm; a fifth would need 235.
    const Case cases[] = {{{45, 109}, 4, 2}, {{47, 110}, 4, 2}, {{79, 59}, 2, 4}, {{60, 45}, 3, 6}, {{80, 55}, 2, 5}};
    for (int i = 0; i < formats::kLabelFormatCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labelSizeMillimetres(i), cases[i].mm);
        const A4Sheet sheet = defaultA4Sheet(cases[i].mm);
        EXPECT_EQ(sheet, (A4Sheet{cases[i].columns, cases[i].rows, 10, 10, 0, 0}));
        EXPECT_EQ(a4Refusal(sheet, cases[i].mm), "");
    }
    // 80 mm x 1440 / 25.4 = 4535.4 twips and 55 mm gives 3118.1.
    EXPECT_EQ(labelSizeTwips(4), QSize(4535, 3118));
}

TEST(A4Sheet, ASheetPastAnEdgeOrWithoutCellsIsRefused)
{
    const QSizeF label(80, 55);
    struct Case {
        A4Sheet sheet;
        QString refusal;
    };
    // The margin counts once and a gap only between labels: 50 + 2 x 80 + 1 = 211 mm is too wide,
    // and 10 + 5 x 55 + 4 x 2 = 293 mm still fits.
    const Case cases[] = {
        {{2, 5, 50, 10, 0, 0}, ""},  // 210 mm exactly
        {{2, 5, 10, 10, 0, 2}, ""},  // 293 mm
        {{2, 5, 50, 10, 1, 0}, "2列标签需要宽度211毫米,A4纸只有210毫米"},
        {{2, 6, 10, 10, 0, 0}, "6行标签需要高度340毫米,A4纸只有297毫米"},
        {{0, 5, 10, 10, 0, 0}, "列数和行数至少为1"},
        {{2, 5, -1, 10, 0, 0}, "边距和间距不能小于0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a4Refusal(c.sheet, label), c.refusal) << c.sheet.columns << "x" << c.sheet.rows;
}

TEST(A4Sheet, LabelsFillEachSheetInReadingOrder)
{
    SheetLayout sheet;
    sheet.page = QSize(11906, 16838);
    sheet.columns = 3;
    sheet.rows = 2;
    sheet.left = 100;
    sheet.top = 200;
    sheet.columnGap = 10;
    sheet.rowGap = 20;
    const QSize label(1000, 500);
    struct Case {
        int index, page;
        QPoint corner;
    };
    // Six labels fill a page, and pages count from 0. Index 10 is the fifth label of page 1, so
    // column 1, row 1: 100 + 1010 = 1110 and 200 + 520 = 720.
    for (const Case& c :
         {Case{0, 0, {100, 200}}, Case{1, 0, {1110, 200}}, Case{2, 0, {2120, 200}}, Case{3, 0, {100, 720}},
          Case{5, 0, {2120, 720}}, Case{6, 1, {100, 200}}, Case{10, 1, {1110, 720}}}) {
        const LabelPlace place = placeOf(sheet, label, c.index);
        EXPECT_EQ(place.page, c.page) << c.index;
        EXPECT_EQ(place.corner, c.corner) << c.index;
    }
    // With one label per page the index is the page and the corner is the origin.
    const LabelPlace own = placeOf(onePerPage(label), label, 7);
    EXPECT_EQ(own.page, 7);
    EXPECT_EQ(own.corner, QPoint(0, 0));
}

TEST(A4Sheet, KeptPerFormatInTheIniWithTheDefaultForWhatIsMissingOrNotANumber)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("bexil.ini");
    const QSizeF label(80, 55);
    EXPECT_EQ(readA4Sheet(ini, "标签5-80*55", label), defaultA4Sheet(label));
    const A4Sheet kept{2, 4, 12.5, 15, 3, 4.5};
    ASSERT_TRUE(saveA4Sheet(ini, "标签5-80*55", kept));
    EXPECT_EQ(readA4Sheet(ini, "标签5-80*55", label), kept);
    EXPECT_EQ(readA4Sheet(ini, "标签4-60*45", QSizeF(60, 45)), defaultA4Sheet(QSizeF(60, 45)));
    // Only the unreadable value falls back: the column gap kept as 3 becomes the default 0.
    bexil::core::WriteIni(ini, "A4排版-标签5-80*55", "列间距", "宽");
    EXPECT_EQ(readA4Sheet(ini, "标签5-80*55", label).columnGap, 0);
}
