/*
 * Pins the designed geometry, fonts and sections of the five label formats as literal tables and
 * compares each report from designedTemplate with its table entry. The loop index serves as
 * template number, format list index and table index at once, so the three orders must agree. A
 * second test covers LabelTemplates, which hands out a reference to one changeable report per
 * template, so that a setting made through one call is seen by the next.
 */
#include <gtest/gtest.h>

#include "labels/label_templates.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

// Position and size are in twips, 1440 to the inch, relative to the section that holds the
// control. A size of 0 means that the control has no font of its own.
struct Row {
    int left, top, width, height;
    double size;  // 0: the report font
};

// Shared by the two tall formats, which differ in label width but not in control positions. Row i
// describes Label(i+1), so the order of the rows matters.
const QList<Row> kTall = {{570, 195, 1875, 390, 9},  {570, 765, 1875, 390, 9},  {570, 1305, 1875, 585, 9},
                          {585, 1875, 1875, 390, 9}, {570, 2460, 1875, 390, 9}, {570, 3015, 1875, 390, 9},
                          {0, 3600, 1290, 495, 24},  {150, 4170, 1875, 390, 9}, {75, 5235, 495, 390, 9},
                          {855, 5250, 525, 390, 9},  {1710, 5265, 525, 390, 9}, {1290, 3600, 555, 225, 0},
                          {1335, 3615, 600, 480, 24}};

// Width and height are the label's own size without margins. For format 4, 3390 twips / 1440 *
// 25.4 gives 59.8 mm and 2565 gives 45.2 mm, the 60*45 of its name.
struct Expected {
    QString format;
    int width, height;
    QList<Row> controls;
};

const QList<Expected> kExpected = {
    {"标签1-45*109", 2550, 6135, kTall},
    {"标签2-47*110", 2625, 6135, kTall},
    {"标签3-79*59",
     4515,
     3345,
     {{795, 180, 1875, 390, 9},
      {105, 810, 1875, 390, 9},
      {2220, 780, 1875, 600, 9},
      {285, 1620, 1080, 390, 9},
      {1590, 1635, 990, 390, 9},
      {3015, 1650, 1005, 390, 9},
      {960, 2235, 1290, 495, 24},
      {45, 2265, 795, 390, 9},
      {780, 2820, 495, 390, 9},
      {1560, 2835, 525, 390, 9},
      {2415, 2850, 525, 390, 9},
      {2250, 2235, 555, 225, 0},
      {2295, 2250, 600, 480, 24}}},
    {"标签4-60*45",
     3390,
     2565,
     {{60, 60, 1875, 390, 9},
      {60, 540, 1215, 390, 9},
      {1350, 540, 1815, 405, 9},
      {45, 990, 1080, 390, 9},
      {1185, 990, 990, 390, 9},
      {2250, 1005, 1005, 390, 9},
      {1065, 1440, 1290, 495, 24},
      {105, 1500, 795, 390, 9},
      {840, 2055, 495, 390, 9},
      {1620, 2070, 525, 390, 9},
      {2475, 2085, 525, 390, 9},
      {2310, 1470, 555, 225, 0},
      {2400, 1455, 600, 480, 24}}},
    {"标签5-80*55",
     4515,
     3120,
     {{795, 105, 1875, 390, 9},
      {120, 660, 1875, 390, 9},
      {2250, 660, 1875, 600, 9},
      {285, 1335, 1080, 390, 9},
      {1590, 1350, 990, 390, 9},
      {3015, 1365, 1005, 390, 9},
      {1005, 1860, 1290, 495, 24},
      {90, 1890, 795, 390, 9},
      {825, 2445, 495, 390, 9},
      {1605, 2460, 525, 390, 9},
      {2460, 2475, 525, 390, 9},
      {2295, 1860, 555, 225, 0},
      {2340, 1875, 600, 480, 24}}},
};

}  // namespace

TEST(LabelTemplates, EveryTemplateMatchesItsDesign)
{
    // Stops the test before a shorter list of names could be indexed out of range below.
    ASSERT_EQ(formats::formatNames().size(), 5);
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        const Expected& e = kExpected[t];
        const report::Report r = designedTemplate(t);
        EXPECT_EQ(formats::formatNames()[t], e.format);
        EXPECT_EQ(r.name, QString("bq%1").arg(t + 1));
        EXPECT_EQ(r.width, e.width);
        EXPECT_EQ(r.leftMargin, 1440);
        EXPECT_EQ(r.topMargin, 1440);
        EXPECT_EQ(r.rightMargin, 1440);
        EXPECT_EQ(r.bottomMargin, 1440);
        EXPECT_EQ(r.font.family, "宋体");
        EXPECT_EQ(r.font.pointSize, 9);
        EXPECT_EQ(r.font.weight, 400);
        EXPECT_EQ(r.font.charset, 134);

        QStringList sections;
        // Folds name, height and control count into one string per section, so a single comparison
        // covers the order of the sections as well. The 14 controls expected in Section1 are the
        // 13 labels plus the barcode.
        for (const auto& s : r.sections)
            sections << s.name + ":" + QString::number(s.height) + ":" + QString::number(s.controls.size());
        EXPECT_EQ(sections,
                  QStringList({"Section4:0:0", "Section2:0:0", QString("Section1:%1:14").arg(e.height), "Section3:0:0",
                               "Section5:0:0"}));
        // The argument of section() counts from one: 3 is the third entry of the list above,
        // Section1, although the names suggest another order.
        EXPECT_EQ(r.section(3)->kind, report::SectionKind::Detail);

        for (int n = 1; n <= 13; ++n) {
            SCOPED_TRACE(n);
            const report::Control& c = r.section(3)->controls[n - 1];
            const Row& x = e.controls[n - 1];
            EXPECT_EQ(c.name, QString("Label%1").arg(n));
            // Looks the control up in lower case and compares addresses, so the lookup must ignore
            // case and return the control itself, not a copy.
            EXPECT_EQ(r.control(QString("label%1").arg(n)), &c);
            EXPECT_EQ(QList<int>({c.left, c.top, c.width, c.height}), QList<int>({x.left, x.top, x.width, x.height}));
            EXPECT_EQ(c.hasOwnFont, x.size > 0);
            // Label12 is the one row with size 0: it falls back to the report's 宋体 at 9 points,
            // while its neighbours Label7 and Label13 use 黑体 at 24.
            EXPECT_EQ(r.fontOf(c).family, x.size > 0 ? "黑体" : "宋体");
            EXPECT_EQ(r.fontOf(c).pointSize, x.size > 0 ? x.size : 9);
            // Label7 holds the whole part of the price and is set right so that its last digit
            // stays next to the point in Label12. In format 3 its box ends at 960 + 1290 = 2250,
            // exactly where Label12 begins.
            EXPECT_EQ(c.alignment, n == 7 ? report::Alignment::Right : report::Alignment::Left);
            EXPECT_FALSE(c.border);
            // designedHeight takes the template number from zero but the control number from one.
            EXPECT_EQ(designedHeight(t, n), x.height);
        }
        EXPECT_EQ(r.control("Label7")->caption, "99999");
        EXPECT_EQ(r.control("Label13")->caption, "99");
        // The barcode of 货号 follows, hidden until a format turns it on.
        const report::Control& barcode = r.section(3)->controls.last();
        EXPECT_EQ(barcode.name, "Barcode1");
        EXPECT_EQ(barcode.kind, report::ControlKind::Barcode);
        EXPECT_FALSE(barcode.visible);
    }
}

TEST(LabelTemplates, OneInstancePerTemplateKeepsWhatWasSet)
{
    LabelTemplates templates;
    report::Report& bq3 = templates.forListIndex(2);
    EXPECT_EQ(bq3.name, "bq3");
    // 9999 differs from every designed height, so finding it again through a later call proves
    // that the report was kept and not built anew.
    bq3.section(3)->height = 9999;
    EXPECT_EQ(&templates.forListIndex(2), &bq3);
    EXPECT_EQ(templates.forListIndex(2).section(3)->height, 9999);
    // Any list index beyond 3, or none, chooses bq5.
    EXPECT_EQ(templates.forListIndex(4).name, "bq5");
    // Comparing addresses shows that the fallback shares the report of index 4 and doesn't make
    // another bq5 for each odd index.
    EXPECT_EQ(&templates.forListIndex(7), &templates.forListIndex(4));
    EXPECT_EQ(&templates.forListIndex(-1), &templates.forListIndex(4));
    // A new run starts from the design.
    EXPECT_EQ(LabelTemplates().forListIndex(2).section(3)->height, 3345);
}
