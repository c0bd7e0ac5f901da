#pragma once

#include <QDateTime>
#include <QList>
#include <QSize>
#include <memory>

#include "report/report_data.h"
#include "report/report_model.h"

namespace bexil::report {

// Where one section prints on a page.
struct Placement {
    int section = 0;  // index into Report::sections
    int top = 0;      // twips from the top edge of the paper
    int group = -1;   // the data group it shows, -1 outside groups
    int row = -1;     // the detail row within the group, -1 outside the detail
};

struct Page {
    QList<Placement> placements;
};

class PageFlow;

// Every page of one printing of a report, and the moment that "%D" and "%T" show.
// It keeps where each page starts and lays a page out again when it is asked for, so
// that a report of many rows holds a few numbers per page, not a placement per row.
class Layout {
public:
    int pageCount() const;
    // The sections of page pageIndex (from 0); none outside the pages.
    Page page(int pageIndex) const;

    QDateTime printedAt;

private:
    friend Layout layoutReport(const Report&, const ReportData&, QSize, const QDateTime&);
    std::shared_ptr<const PageFlow> flow_;
};

// Lays the sections out on pages of the given paper size (twips):
// page 1 starts with the report header, every page then has the page header at its
// top and the page footer at its bottom margin; per group its header, one detail per
// row, its footer; the report footer last. A section that does not fit in what is
// left of the page starts a new page; one that does not fit on a page that holds no
// section with a height yet prints there anyway, cut off by the paper. pageBreakBefore / pageBreakAfter force new
// pages. There is always at least one page.
Layout layoutReport(const Report& report, const ReportData& data, QSize pageTwips,
                    const QDateTime& printedAt = QDateTime::currentDateTime());

}  // namespace bexil::report
