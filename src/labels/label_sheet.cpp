#include "labels/label_sheet.h"

#include <QPainter>
#include <algorithm>

#include "labels/print_run.h"
#include "report/report_data.h"
#include "report/report_renderer.h"

namespace bexil::labels {

SheetLayout onePerPage(QSize label)
{
    SheetLayout sheet;
    sheet.page = label;
    return sheet;
}

LabelPlace placeOf(const SheetLayout& sheet, QSize label, int index)
{
    const int onPage = index % sheet.perPage();
    const int column = onPage % sheet.columns;
    const int row = onPage / sheet.columns;
    return {index / sheet.perPage(),
            QPoint(sheet.left + column * (label.width() + sheet.columnGap),
                   sheet.top + row * (label.height() + sheet.rowGap))};
}

LabelSheetPainter::LabelSheetPainter(QPainter& painter, const report::PageDevice& device, const SheetLayout& sheet,
                                     QSize label)
    : painter_(painter), device_(device), sheet_(sheet), label_(label)
{
}

void LabelSheetPainter::draw(const report::Report& label, int copies)
{
    // Laid out on a page as tall as the design needs (bq5 is 2 twips taller than 55 mm), so
    // that each label is one page; drawn from its corner and cut at its size.
    const report::ReportData& data = report::ReportData::singleRow();
    const report::Layout layout =
        report::layoutReport(label, data, QSize(label_.width(), std::max(label_.height(), labelHeight(label))));
    // One label a page on a device that repeats pages: drawn once, shown `copies` times.
    const bool repeated = sheet_.perPage() == 1 && device_.repeatPage && copies > 1;
    for (int i = 0; i < (repeated ? 1 : copies); ++i, ++placed_) {
        const LabelPlace place = placeOf(sheet_, label_, placed_);
        if (placed_ > 0 && place.page != placeOf(sheet_, label_, placed_ - 1).page)
            device_.newPage();
        painter_.save();
        painter_.translate(-device_.printableCorner);
        report::useTwips(painter_);
        painter_.translate(place.corner);
        painter_.setClipRect(QRect(QPoint(0, 0), label_));
        report::renderPage(painter_, label, data, layout, 0);
        painter_.restore();
    }
    if (repeated) {
        device_.repeatPage(copies);
        placed_ += copies - 1;
    }
}

}  // namespace bexil::labels
