#include <gtest/gtest.h>

#include "report/page_layout.h"

using namespace bexil::report;

namespace {

Section section(const QString& name, SectionKind kind, int height)
{
    Section s;
    s.name = name;
    s.kind = kind;
    s.height = height;
    return s;
}

// A grouped report like the statistics: margins 1000, page 10000 high.
Report grouped()
{
    Report r;
    r.leftMargin = r.topMargin = r.rightMargin = r.bottomMargin = 1000;
    r.width = 6000;
    r.sections = {section("RH", SectionKind::ReportHeader, 1200), section("PH", SectionKind::PageHeader, 300),
                  section("GH", SectionKind::GroupHeader, 400),   section("D", SectionKind::Detail, 1000),
                  section("GF", SectionKind::GroupFooter, 100),   section("PF", SectionKind::PageFooter, 500),
                  section("RF", SectionKind::ReportFooter, 400)};
    return r;
}

ReportData groups(QList<int> rowsPerGroup)
{
    ReportData d;
    for (int n : rowsPerGroup) {
        Group g;
        for (int i = 0; i < n; ++i)
            g.rows.append(Record{{"n", i}});
        d.groups.append(g);
    }
    return d;
}

QStringList names(const Report& r, const Page& p)
{
    QStringList out;
    for (const auto& at : p.placements)
        out << r.sections[at.section].name + "@" + QString::number(at.top);
    return out;
}

}  // namespace

TEST(PageLayout, OrdersSectionsAndBreaksPagesWhenTheBodyIsFull)
{
    const Report r = grouped();
    // Body runs from 1000 to 10000 - 1000 - 500 = 8500.
    const Layout l = layoutReport(r, groups({3, 5}), QSize(8000, 10000));
    ASSERT_EQ(l.pageCount(), 2);
    EXPECT_EQ(names(r, l.page(0)),
              QStringList({"RH@1000", "PH@2200", "GH@2500", "D@2900", "D@3900", "D@4900", "GF@5900", "GH@6000",
                           "D@6400", "D@7400", "PF@8500"}));
    EXPECT_EQ(names(r, l.page(1)),
              QStringList({"PH@1000", "D@1300", "D@2300", "D@3300", "GF@4300", "RF@4400", "PF@8500"}));
    // The detail placements carry their group and row.
    EXPECT_EQ(l.page(1).placements[1].group, 1);
    EXPECT_EQ(l.page(1).placements[1].row, 2);
}

TEST(PageLayout, ForcedPageBreaksAndOversizeSections)
{
    Report r = grouped();
    r.sections[2].pageBreakBefore = true;  // every group on a page of its own, after the report header
    const Layout l = layoutReport(r, groups({1, 1}), QSize(8000, 10000));
    ASSERT_EQ(l.pageCount(), 3);
    EXPECT_EQ(names(r, l.page(0)), QStringList({"RH@1000", "PH@2200", "PF@8500"}));
    EXPECT_EQ(names(r, l.page(2)), QStringList({"PH@1000", "GH@1300", "D@1700", "GF@2700", "RF@2800", "PF@8500"}));

    // A label whose detail is taller than the paper still prints on one page, cut off.
    Report label;
    label.sections = {section("Section1", SectionKind::Detail, 20000)};
    const Layout one = layoutReport(label, ReportData::singleRow(), QSize(3000, 3000));
    ASSERT_EQ(one.pageCount(), 1);
    EXPECT_EQ(names(label, one.page(0)), QStringList({"Section1@1440"}));

    // No data: the report header and footer still make one page.
    const Layout empty = layoutReport(grouped(), ReportData{}, QSize(8000, 10000));
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_EQ(names(r, empty.page(0)), QStringList({"RH@1000", "PH@2200", "RF@2500", "PF@8500"}));
}

TEST(PageLayout, BreakAfterStartsTheNextSectionOnANewPageWithoutATrailingBlankPage)
{
    Report r = grouped();
    r.sections[4].pageBreakAfter = true;  // group footer
    r.sections.removeLast();              // no report footer
    const Layout l = layoutReport(r, groups({1, 1}), QSize(8000, 10000));
    EXPECT_EQ(l.pageCount(), 2);
}
