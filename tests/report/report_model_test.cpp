/*
 * Checks how a Report finds its controls and sections, which font a control ends up with, and how
 * alignment codes are read. The lookups return pointers, null when nothing matches, and a change
 * made through them shows in the report itself.
 */
#include <gtest/gtest.h>

#include "report/report_model.h"

using namespace bexil::report;

namespace {
Report twoSections()
{
    Report r;
    r.sections = {Section{"Section4", SectionKind::ReportHeader, 0, false, false, {}},
                  Section{"Section1",
                          SectionKind::Detail,
                          500,
                          false,
                          false,
                          {Control{.name = "Label12"},
                           Control{.name = "Label7", .hasOwnFont = true, .font = FontSpec{"黑体", 24}}}}};
    return r;
}
}  // namespace

TEST(ReportModel, FindsControlsAndSectionsWithoutRegardToCase)
{
    Report r = twoSections();
    ASSERT_NE(r.control("label12"), nullptr);
    EXPECT_EQ(r.control("LABEL12")->name, "Label12");
    EXPECT_EQ(r.control("label13"), nullptr);
    // Section numbers start at 1, so with two sections both 0 and 3 are out of range.
    EXPECT_EQ(r.section(2)->name, "Section1");
    EXPECT_EQ(r.section(0), nullptr);
    EXPECT_EQ(r.section(3), nullptr);
    EXPECT_EQ(r.section("section1"), r.section(2));
}

TEST(ReportModel, FontSizeChangeGivesOnlyThatControlAFontOfItsOwn)
{
    Report r = twoSections();
    Control& twelve = *r.control("Label12");
    EXPECT_EQ(r.fontOf(twelve).family, "宋体");
    // The control takes over the report font's family with the new size, while the report's own
    // font stays at 9.
    r.setFontSize(twelve, 23);
    EXPECT_TRUE(twelve.hasOwnFont);
    EXPECT_EQ(r.fontOf(twelve).family, "宋体");
    EXPECT_EQ(r.fontOf(twelve).pointSize, 23);
    EXPECT_EQ(r.font.pointSize, 9);
    EXPECT_EQ(r.fontOf(*r.control("Label7")).pointSize, 24);
}

TEST(ReportModel, AlignmentCodes)
{
    EXPECT_EQ(alignmentFromCode(0), Alignment::Left);
    EXPECT_EQ(alignmentFromCode(1), Alignment::Right);
    EXPECT_EQ(alignmentFromCode(2), Alignment::Center);
    // Codes other than 0 to 2, negative ones included, fall back to Left.
    EXPECT_EQ(alignmentFromCode(7), Alignment::Left);
    EXPECT_EQ(alignmentFromCode(-1), Alignment::Left);
}
