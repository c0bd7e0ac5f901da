#include "labels/label_sheet.h"

#include <QPagedPaintDevice>
#include <QPainter>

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
    return {index / sheet.perPage(), QPoint(sheet.left + column * (label.width() + sheet.columnGap),
                                            sheet.top + row * (label.height() + sheet.rowGap))};
}

LabelSheetPainter::LabelSheetPainter(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& sheet,
                                     QSize label)
    : painter_(painter), device_(device), sheet_(sheet), label_(label)
{
}

void LabelSheetPainter::draw(const report::Report& label, int copies)
{
    for (int i = 0; i < copies; ++i, ++placed_) {
        const LabelPlace place = placeOf(sheet_, label_, placed_);
        if (placed_ > 0 && place.page != placeOf(sheet_, label_, placed_ - 1).page)
            device_.newPage();
        painter_.save();
        painter_.translate(place.corner.x() * device_.logicalDpiX() / 1440.0,
                           place.corner.y() * device_.logicalDpiY() / 1440.0);
        // The label's page: drawn from the label's corner and cut at its size.
        report::renderAllPages(painter_, device_, label, report::ReportData::singleRow(), label_);
        painter_.restore();
    }
}

}  // namespace bexil::labels
