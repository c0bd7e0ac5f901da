#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace bexil::report {

struct Control;

// Draws a barcode control's text as its symbology in the box (painter in twips, its
// device's origin the paper's corner): bars as filled black rectangles from the first dot
// inside the box's top-left corner, on the dots of a printer of that resolution
// (layOutBarcode). A text the symbology cannot encode, a box that cannot hold the symbol
// with modules of two dots, or an empty box draws nothing; the print run refuses such a
// label before it gets here.
void drawBarcode(QPainter& painter, const Control& control, const QRect& box, const QString& text, int dotsPerInch);

}  // namespace bexil::report
