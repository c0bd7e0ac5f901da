/*
 * Draws the preview's toolbar icons as vector shapes in a 24 x 24 square and renders each at two
 * pixel sizes into one QIcon. The drawing code knows only the square's units; the painter's scale,
 * set beforehand, turns them into pixels.
 */
#include "report_ui/preview_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace bexil::report {
namespace {

// A triangle pointing left (or right) in the 24 x 24 square.
QPainterPath arrow(bool right)
{
    QPainterPath p;
    // The two directions mirror each other about x = 12: tip 17 and base 8 become 7 and 16.
    const qreal tip = right ? 17 : 7, base = right ? 8 : 16;
    p.moveTo(tip, 12);
    p.lineTo(base, 5);
    p.lineTo(base, 19);
    p.closeSubpath();
    return p;
}

// Leaves its pen and brush set on the painter, so each icon needs a fresh one.
void draw(QPainter& p, PreviewIcon kind)
{
    const QColor ink(40, 60, 110);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
    case PreviewIcon::Print:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        // The order makes the layers: the body covers the lower edge of the back sheet, and the
        // front sheet then covers the body.
        p.setBrush(QColor(190, 195, 205));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        return;
    case PreviewIcon::FitWidth:
        p.drawLine(QPointF(4, 6), QPointF(4, 18));
        p.drawLine(QPointF(20, 6), QPointF(20, 18));
        p.drawLine(QPointF(7, 12), QPointF(17, 12));
        p.drawPolyline(QPolygonF({{10, 9}, {7, 12}, {10, 15}}));
        p.drawPolyline(QPolygonF({{14, 9}, {17, 12}, {14, 15}}));
        return;
    case PreviewIcon::FitPage:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 12, 18));
        p.drawLine(QPointF(9, 8), QPointF(15, 8));
        p.drawLine(QPointF(9, 12), QPointF(15, 12));
        p.drawLine(QPointF(9, 16), QPointF(13, 16));
        return;
    case PreviewIcon::ZoomIn:
    case PreviewIcon::ZoomOut:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        // The handle starts about 7.1 units from the lens centre, just outside the 6.5 radius.
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        p.setPen(QPen(ink, 1.6));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        if (kind == PreviewIcon::ZoomIn)
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
        return;
    case PreviewIcon::First:
    case PreviewIcon::Previous:
    case PreviewIcon::Next:
    case PreviewIcon::Last: {
        const bool right = kind == PreviewIcon::Next || kind == PreviewIcon::Last;
        p.setBrush(ink);
        p.drawPath(arrow(right));
        // The bar stands at x = 5, just beyond the arrow's tip at 7; Last mirrors it at 19.
        if (kind == PreviewIcon::First)
            p.drawLine(QPointF(5, 5), QPointF(5, 19));
        if (kind == PreviewIcon::Last)
            p.drawLine(QPointF(19, 5), QPointF(19, 19));
        return;
    }
    }
}

}  // namespace

QIcon previewIcon(PreviewIcon kind)
{
    QIcon icon;
    for (int size : {24, 48}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Pen widths scale as well: the 1.6 line is 3.2 pixels wide in the 48-pixel image.
        p.scale(size / 24.0, size / 24.0);
        draw(p, kind);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace bexil::report
