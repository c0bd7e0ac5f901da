#include "report/page_layout.h"

namespace bexil::report {
namespace {

// Where the report's sequence of sections stands: the report header, the page headers
// of the first page, per group its header, a detail per row and its footer, the report
// footer. `index` counts the sections of that kind.
enum class Part { ReportHeader, FirstPageHeaders, GroupHeader, Detail, GroupFooter, ReportFooter, End };

struct Step {
    Part part = Part::ReportHeader;
    int group = 0;
    int row = 0;
    int index = 0;
};

QList<int> sectionsOf(const Report& report, SectionKind kind)
{
    QList<int> out;
    for (int i = 0; i < report.sections.size(); ++i)
        if (report.sections[i].kind == kind)
            out.append(i);
    return out;
}

}  // namespace

// The sections of a report and how many rows each group has: enough to lay any page out
// again from the step it starts with.
class PageFlow {
public:
    PageFlow(const Report& report, const ReportData& data, QSize pageTwips)
        : sections_(report.sections),
          topMargin_(report.topMargin),
          reportHeaders_(sectionsOf(report, SectionKind::ReportHeader)),
          pageHeaders_(sectionsOf(report, SectionKind::PageHeader)),
          groupHeaders_(sectionsOf(report, SectionKind::GroupHeader)),
          details_(sectionsOf(report, SectionKind::Detail)),
          groupFooters_(sectionsOf(report, SectionKind::GroupFooter)),
          pageFooters_(sectionsOf(report, SectionKind::PageFooter)),
          reportFooters_(sectionsOf(report, SectionKind::ReportFooter))
    {
        int footerHeight = 0;
        for (int i : pageFooters_)
            footerHeight += sections_[i].height;
        bodyBottom_ = pageTwips.height() - report.bottomMargin - footerHeight;
        rowCounts_.reserve(data.groups.size());
        for (const Group& g : data.groups)
            rowCounts_.append(g.rows.size());
        Step start = settle(Step{});
        do {
            starts_.append(start);
            start = fillPage(int(starts_.size()) - 1, nullptr);
        } while (start.part != Part::End);
    }

    int pageCount() const { return int(starts_.size()); }

    Page page(int pageIndex) const
    {
        Page p;
        if (pageIndex >= 0 && pageIndex < starts_.size())
            fillPage(pageIndex, &p.placements);
        return p;
    }

private:
    // Places the sections of a page from where it starts until one does not fit or a
    // break is due; returns the step the next page starts with (Part::End after the last).
    // Page 1 starts with the report header above its page header. A section that does not
    // fit on a page that holds no section with a height yet prints there anyway.
    Step fillPage(int pageIndex, QList<Placement>* out) const
    {
        int y = topMargin_;
        if (pageIndex > 0)
            placePageHeaders(y, out);
        bool bodyPlaced = false;
        bool breakPending = false;
        Step s = starts_[pageIndex];
        for (; s.part != Part::End; s = next(s)) {
            if (s.part == Part::FirstPageHeaders) {
                placePageHeaders(y, out);
                continue;
            }
            const int section = sectionAt(s);
            const Section& at = sections_[section];
            if (bodyPlaced && (breakPending || at.pageBreakBefore || y + at.height > bodyBottom_))
                break;
            const bool inGroup = s.part == Part::GroupHeader || s.part == Part::Detail || s.part == Part::GroupFooter;
            add(out, section, y, inGroup ? s.group : -1, s.part == Part::Detail ? s.row : -1);
            bodyPlaced = bodyPlaced || at.height > 0;
            breakPending = at.pageBreakAfter;
        }
        int footerY = bodyBottom_;
        for (int i : pageFooters_)
            add(out, i, footerY, -1, -1);
        return s;
    }

    void add(QList<Placement>* out, int section, int& y, int group, int row) const
    {
        if (out)
            out->append(Placement{section, y, group, row});
        y += sections_[section].height;
    }

    void placePageHeaders(int& y, QList<Placement>* out) const
    {
        for (int i : pageHeaders_)
            add(out, i, y, -1, -1);
    }

    int sectionAt(const Step& s) const
    {
        switch (s.part) {
        case Part::ReportHeader: return reportHeaders_[s.index];
        case Part::GroupHeader: return groupHeaders_[s.index];
        case Part::Detail: return details_[s.index];
        case Part::GroupFooter: return groupFooters_[s.index];
        case Part::ReportFooter: return reportFooters_[s.index];
        case Part::FirstPageHeaders:
        case Part::End: break;
        }
        return -1;
    }

    Step next(Step s) const
    {
        ++s.index;
        return settle(s);
    }

    // The step itself when it names a section (or the first page's headers), else the next one that does.
    Step settle(Step s) const
    {
        for (;;) {
            switch (s.part) {
            case Part::ReportHeader:
                if (s.index < reportHeaders_.size())
                    return s;
                return Step{Part::FirstPageHeaders};
            case Part::FirstPageHeaders:
                if (s.index == 0)
                    return s;
                s = Step{Part::GroupHeader};
                break;
            case Part::GroupHeader:
                if (s.group >= rowCounts_.size()) {
                    s = Step{Part::ReportFooter};
                    break;
                }
                if (s.index < groupHeaders_.size())
                    return s;
                s = Step{Part::Detail, s.group};
                break;
            case Part::Detail:
                if (s.index == details_.size()) {
                    s.index = 0;
                    ++s.row;
                }
                if (!details_.isEmpty() && s.row < rowCounts_[s.group])
                    return s;
                s = Step{Part::GroupFooter, s.group};
                break;
            case Part::GroupFooter:
                if (s.index < groupFooters_.size())
                    return s;
                s = Step{Part::GroupHeader, s.group + 1};
                break;
            case Part::ReportFooter:
                if (s.index < reportFooters_.size())
                    return s;
                return Step{Part::End};
            case Part::End: return s;
            }
        }
    }

    QList<Section> sections_;
    int topMargin_ = 0;
    int bodyBottom_ = 0;
    QList<int> reportHeaders_, pageHeaders_, groupHeaders_, details_, groupFooters_, pageFooters_, reportFooters_;
    QList<qsizetype> rowCounts_;
    QList<Step> starts_;  // the step each page starts with
};

int Layout::pageCount() const { return flow_ ? flow_->pageCount() : 0; }

Page Layout::page(int pageIndex) const { return flow_ ? flow_->page(pageIndex) : Page{}; }

Layout layoutReport(const Report& report, const ReportData& data, QSize pageTwips, const QDateTime& printedAt)
{
    Layout layout;
    layout.flow_ = std::make_shared<const PageFlow>(report, data, pageTwips);
    layout.printedAt = printedAt;
    return layout;
}

}  // namespace bexil::report
