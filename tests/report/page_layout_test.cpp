/*
 * Checks which sections layoutReport puts on which page, and at what height in twips. grouped()
 * supplies the report, groups() the data, and names() or placed() turn a page's placements into
 * strings that a failed comparison can show. The first tests compare with positions worked out by
 * hand. The last one compares with paginateAll(), a plain second implementation of the same rules,
 * so a change to the page-break rules has to be made there too.
 */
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
    // The tests change sections by their index: 0 RH, 1 PH, 2 GH, 3 D, 4 GF, 5 PF, 6 RF. The page
    // footer comes before the report footer in this list but prints below it.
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
    // The fifth detail ends at 8400; a sixth would end at 9400, past 8500, so it goes to the next
    // page.
    EXPECT_EQ(names(r, l.page(0)),
              QStringList({"RH@1000", "PH@2200", "GH@2500", "D@2900", "D@3900", "D@4900", "GF@5900", "GH@6000",
                           "D@6400", "D@7400", "PF@8500"}));
    EXPECT_EQ(names(r, l.page(1)),
              QStringList({"PH@1000", "D@1300", "D@2300", "D@3300", "GF@4300", "RF@4400", "PF@8500"}));
    // The detail placements carry their group and row.
    EXPECT_EQ(l.page(1).placements[1].group, 1);
    // Both numbers count from 0: this is the third row of the second group, right after the page
    // header.
    EXPECT_EQ(l.page(1).placements[1].row, 2);
}

TEST(PageLayout, ForcedPageBreaksAndOversizeSections)
{
    Report r = grouped();
    r.sections[2].pageBreakBefore = true;  // every group on a page of its own, after the report header
    const Layout l = layoutReport(r, groups({1, 1}), QSize(8000, 10000));
    ASSERT_EQ(l.pageCount(), 3);
    // The report header already takes up part of this page, so even the first group moves on, and
    // two groups need three pages.
    EXPECT_EQ(names(r, l.page(0)), QStringList({"RH@1000", "PH@2200", "PF@8500"}));
    EXPECT_EQ(names(r, l.page(2)), QStringList({"PH@1000", "GH@1300", "D@1700", "GF@2700", "RF@2800", "PF@8500"}));

    // A label whose detail is taller than the paper still prints on one page, cut off.
    Report label;
    label.sections = {section("Section1", SectionKind::Detail, 20000)};
    const Layout one = layoutReport(label, ReportData::singleRow(), QSize(3000, 3000));
    ASSERT_EQ(one.pageCount(), 1);
    // The report keeps its default top margin, 1440. Moving the section to a fresh page would not
    // make it fit, so it stays on the first.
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
    // With the report footer gone nothing follows the last group footer, so its pending break must
    // not open a third page.
    r.sections.removeLast();              // no report footer
    const Layout l = layoutReport(r, groups({1, 1}), QSize(8000, 10000));
    EXPECT_EQ(l.pageCount(), 2);
}

namespace {

// The reference the layout must match: every page laid out in one pass over the
// sections in print order, each page's placements kept.
QList<Page> paginateAll(const Report& r, QList<int> rowsPerGroup, QSize paper)
{
    const auto of = [&](SectionKind kind) {
        QList<int> out;
        for (int i = 0; i < r.sections.size(); ++i)
            if (r.sections[i].kind == kind)
                out << i;
        return out;
    };
    struct Item {
        int section, group, row;
    };
    // No section has the index -1, so it can mark the spot in the print order, after the report
    // headers, where the first page's headers go.
    const int firstPageHeaders = -1;
    QList<Item> items;
    for (int i : of(SectionKind::ReportHeader))
        items << Item{i, -1, -1};
    items << Item{firstPageHeaders, -1, -1};
    for (int g = 0; g < rowsPerGroup.size(); ++g) {
        for (int i : of(SectionKind::GroupHeader))
            items << Item{i, g, -1};
        for (int row = 0; row < rowsPerGroup[g]; ++row)
            for (int i : of(SectionKind::Detail))
                items << Item{i, g, row};
        for (int i : of(SectionKind::GroupFooter))
            items << Item{i, g, -1};
    }
    for (int i : of(SectionKind::ReportFooter))
        items << Item{i, -1, -1};

    int footerHeight = 0;
    for (int i : of(SectionKind::PageFooter))
        footerHeight += r.sections[i].height;
    const int bottom = paper.height() - r.bottomMargin - footerHeight;
    QList<Page> pages(1);
    int y = r.topMargin;
    const auto place = [&](int section, int group, int row) {
        pages.last().placements << Placement{section, y, group, row};
        y += r.sections[section].height;
    };
    const auto pageHeaders = [&] {
        for (int i : of(SectionKind::PageHeader))
            place(i, -1, -1);
    };
    const auto pageFooters = [&] {
        // Page footers start at the end of the body area, however little of it is filled.
        y = bottom;
        for (int i : of(SectionKind::PageFooter))
            place(i, -1, -1);
    };
    bool bodyPlaced = false, breakPending = false;
    for (const Item& item : items) {
        if (item.section == firstPageHeaders) {
            pageHeaders();
            continue;
        }
        const Section& s = r.sections[item.section];
        // A break needs something with height on the page already. Without that condition a detail
        // of 20000 twips would leave a page with only headers and footers before it. A section
        // that ends exactly at bottom still fits.
        if (bodyPlaced && (breakPending || s.pageBreakBefore || y + s.height > bottom)) {
            pageFooters();
            pages << Page{};
            y = r.topMargin;
            bodyPlaced = false;
            pageHeaders();
        }
        place(item.section, item.group, item.row);
        // Sections without height do not count as body, so a forced break that follows nothing
        // else on the page is dropped.
        bodyPlaced = bodyPlaced || s.height > 0;
        // Overwritten by each section placed, so only the one just before can ask for a break, and
        // a request from the last section adds no page.
        breakPending = s.pageBreakAfter;
    }
    pageFooters();
    return pages;
}

// Unlike names(), this includes group and row, so a placement at the right height but for the
// wrong row also fails. Both are -1 outside the groups.
QStringList placed(const Report& r, const Page& p)
{
    QStringList out;
    for (const auto& at : p.placements)
        out << QString("%1@%2 g%3 r%4").arg(r.sections[at.section].name).arg(at.top).arg(at.group).arg(at.row);
    return out;
}

}  // namespace

TEST(PageLayout, EachPageAskedForInAnyOrderEqualsTheWholeReportLaidOutAtOnce)
{
    const auto with = [](auto change) {
        Report r = grouped();
        change(r);
        return r;
    };
    const Report reportHeadersOverTwoPages = with([](Report& r) {
        r.sections[0].height = 5000;
        // The first header ends at 6000 and this one would reach 11000, past 8500, so it has to go
        // to the second page.
        r.sections.insert(1, section("RH2", SectionKind::ReportHeader, 5000));
    });
    // Where two sections are removed, index 5 goes before index 1; the other way round the page
    // footer would have moved to 4 and the report footer would be lost.
    const struct {
        const char* name;
        Report report;
        QList<int> rowsPerGroup;
    } cases[] = {
        {"no groups", grouped(), {}},
        {"empty groups around one row", grouped(), {0, 1, 0}},
        {"groups over many pages", grouped(), {40, 1, 17, 0, 9}},
        {"a page per group", with([](Report& r) { r.sections[2].pageBreakBefore = true; }), {2, 0, 3}},
        {"a page per row", with([](Report& r) { r.sections[3].pageBreakAfter = true; }), {3, 2}},
        {"a detail taller than the page", with([](Report& r) { r.sections[3].height = 20000; }), {2, 1}},
        {"details without height", with([](Report& r) { r.sections[3].height = 0; }), {500}},
        {"report headers over two pages", reportHeadersOverTwoPages, {4}},
        {"no page header or footer", with([](Report& r) { r.sections.remove(5), r.sections.remove(1); }), {30}},
    };
    const QSize paper(8000, 10000);
    for (const auto& c : cases) {
        ReportData data = groups(c.rowsPerGroup);
        const QList<Page> expected = paginateAll(c.report, c.rowsPerGroup, paper);
        const Layout layout = layoutReport(c.report, data, paper);
        ASSERT_EQ(layout.pageCount(), expected.size()) << c.name;
        // Going backwards asks for the last page before any earlier one, so a page that relied on
        // its predecessors having been asked for would show up here.
        for (int i = layout.pageCount() - 1; i >= 0; --i)
            EXPECT_EQ(placed(c.report, layout.page(i)), placed(c.report, expected[i])) << c.name << ", page " << i;
        EXPECT_EQ(placed(c.report, layout.page(0)), placed(c.report, expected[0])) << c.name;
        // Page numbers run from 0 to pageCount() - 1; one past either end gives a page without
        // placements.
        EXPECT_TRUE(layout.page(layout.pageCount()).placements.isEmpty()) << c.name;
        EXPECT_TRUE(layout.page(-1).placements.isEmpty()) << c.name;
    }
}
