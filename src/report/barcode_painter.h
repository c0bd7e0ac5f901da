#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace bexil::report {

struct Control;

// Draws a barcode control's text as its symbology in the box (painter in twips): bars
// as filled black rectangles from the box's top-left corner, the symbol scaled to the
// box's width (a QR code to the shorter side). A text the symbology cannot encode, or an
// empty box, draws nothing; the print run refuses such a label before it gets here.
void drawBarcode(QPainter& painter, const Control& control, const QRect& box, const QString& text);

}  // namespace bexil::report
