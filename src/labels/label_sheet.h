#pragma once

#include <QPoint>
#include <QSize>

#include "report/page_device.h"

class QPainter;

namespace bexil::report {
struct Report;
}

namespace bexil::labels {

// Where the labels of a document go, twips: a grid of columns x rows on every page, the
// first label's corner at (left, top), filled in reading order (left to right, then down).
// One label per page is a grid of 1 x 1 at the page's corner.
struct SheetLayout {
    QSize page;
    int columns = 1;
    int rows = 1;
    int left = 0;
    int top = 0;
    int columnGap = 0;
    int rowGap = 0;
    int perPage() const { return columns * rows; }
};

// One label per page of the label's size.
SheetLayout onePerPage(QSize label);

// The page (from 0) and the top-left corner of label `index` (from 0) of a document.
struct LabelPlace {
    int page = 0;
    QPoint corner;
};
LabelPlace placeOf(const SheetLayout& sheet, QSize label, int index);

// Draws labels one after another into their places on a document whose painter is active
// (the device's next page when a page is full), each one page of the renderer cut at its label size.
class LabelSheetPainter {
public:
    LabelSheetPainter(QPainter& painter, const report::PageDevice& device, const SheetLayout& sheet, QSize label);
    // Draws the label `copies` times, each in the next place: every copy is drawn again,
    // the one place where a document could repeat a page it holds instead.
    void draw(const report::Report& label, int copies);
    int placed() const { return placed_; }

private:
    QPainter& painter_;
    report::PageDevice device_;
    SheetLayout sheet_;
    QSize label_;
    int placed_ = 0;
};

}  // namespace bexil::labels
