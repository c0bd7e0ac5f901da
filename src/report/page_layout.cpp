#include "report/page_layout.h"

namespace bexil::report {
namespace {

class Paginator {
public:
    Paginator(const Report& report, QSize pageTwips) : report_(report), page_(pageTwips)
    {
        for (int i = 0; i < report.sections.size(); ++i) {
            if (report.sections[i].kind == SectionKind::PageHeader)
                pageHeaders_.append(i);
            if (report.sections[i].kind == SectionKind::PageFooter) {
                pageFooters_.append(i);
                footerHeight_ += report.sections[i].height;
            }
        }
        layout_.pages.append(Page{});
        y_ = report.topMargin;
    }

    // The first page has the report header above its page header.
    void startFirstPageBody() { placePageHeaders(); }

    void place(int section, int group = -1, int row = -1)
    {
        const Section& s = report_.sections[section];
        if (bodyPlaced_ && (breakPending_ || s.pageBreakBefore || y_ + s.height > bodyBottom()))
            newPage();
        breakPending_ = false;
        add(section, group, row);
        bodyPlaced_ = bodyPlaced_ || s.height > 0;
        breakPending_ = s.pageBreakAfter;
    }

    Layout finish()
    {
        placePageFooters();
        return std::move(layout_);
    }

    void setPrintedAt(const QDateTime& t) { layout_.printedAt = t; }

private:
    int bodyBottom() const { return page_.height() - report_.bottomMargin - footerHeight_; }

    void add(int section, int group, int row)
    {
        layout_.pages.last().placements.append(Placement{section, y_, group, row});
        y_ += report_.sections[section].height;
    }

    void placePageHeaders()
    {
        for (int i : pageHeaders_)
            add(i, -1, -1);
    }

    void placePageFooters()
    {
        int y = bodyBottom();
        for (int i : pageFooters_) {
            layout_.pages.last().placements.append(Placement{i, y, -1, -1});
            y += report_.sections[i].height;
        }
    }

    void newPage()
    {
        placePageFooters();
        layout_.pages.append(Page{});
        y_ = report_.topMargin;
        bodyPlaced_ = false;
        placePageHeaders();
    }

    const Report& report_;
    QSize page_;
    QList<int> pageHeaders_;
    QList<int> pageFooters_;
    int footerHeight_ = 0;
    Layout layout_;
    int y_ = 0;
    bool bodyPlaced_ = false;
    bool breakPending_ = false;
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

Layout layoutReport(const Report& report, const ReportData& data, QSize pageTwips, const QDateTime& printedAt)
{
    Paginator p(report, pageTwips);
    p.setPrintedAt(printedAt);
    const QList<int> reportHeaders = sectionsOf(report, SectionKind::ReportHeader);
    const QList<int> groupHeaders = sectionsOf(report, SectionKind::GroupHeader);
    const QList<int> details = sectionsOf(report, SectionKind::Detail);
    const QList<int> groupFooters = sectionsOf(report, SectionKind::GroupFooter);
    const QList<int> reportFooters = sectionsOf(report, SectionKind::ReportFooter);

    for (int i : reportHeaders)
        p.place(i);
    p.startFirstPageBody();
    for (int g = 0; g < data.groups.size(); ++g) {
        for (int i : groupHeaders)
            p.place(i, g);
        for (int r = 0; r < data.groups[g].rows.size(); ++r)
            for (int i : details)
                p.place(i, g, r);
        for (int i : groupFooters)
            p.place(i, g);
    }
    for (int i : reportFooters)
        p.place(i);
    return p.finish();
}

}  // namespace bexil::report
