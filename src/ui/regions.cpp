/*
 * Builds pixel regions for rounded shapes from rectangles and ellipses; ellipseRegion() supplies
 * the curved corners for the other two functions.
 */
#include "ui/regions.h"

#include <QList>
#include <cmath>

namespace bexil::ui {

// Tests each row at its middle, y + 0.5. For a 4 x 4 box, row 0 has dy = -0.75 and half about
// 1.32, which gives pixels 1 to 2; row 1 gives 0 to 3. An empty or reversed box gives an empty
// region.
QRegion ellipseRegion(int left, int top, int right, int bottom)
{
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return {};
    const double cx = left + rx;
    const double cy = top + ry;
    QList<QRect> rows;
    for (int y = top; y < bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0)
            continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        // Pixels x with centre x + 0.5 inside [cx - half, cx + half].
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        const int x1 = static_cast<int>(std::floor(cx + half - 0.5));
        if (x1 >= x0)
            rows.append(QRect(x0, y, x1 - x0 + 1, 1));
    }
    QRegion region;
    // setRects() needs sorted rectangles that do not overlap; one per row, from top to bottom,
    // meets that.
    region.setRects(rows.constData(), static_cast<int>(rows.size()));
    return region;
}

QRegion roundRectRegion(int width, int height, int cornerWidth, int cornerHeight)
{
    const int ew = qBound(0, cornerWidth, width);
    const int eh = qBound(0, cornerHeight, height);
    // An ellipse below two pixels has no whole half to cut, so the corners stay square.
    if (ew < 2 || eh < 2)
        return QRegion(0, 0, width, height);
    const int hw = ew / 2;
    const int hh = eh / 2;
    // Two crossing strips leave out the four corners, which the ellipses then fill.
    QRegion region(hw, 0, width - 2 * hw, height);
    region += QRegion(0, hh, width, height - 2 * hh);
    region += ellipseRegion(0, 0, ew, eh);
    region += ellipseRegion(width - ew, 0, width, eh);
    region += ellipseRegion(0, height - eh, ew, height);
    region += ellipseRegion(width - ew, height - eh, width, height);
    return region;
}

QRegion skinnedWindowRegion(int w, int h)
{
    // QRect takes both corner points as included, hence the - 1.
    const auto rect = [](int l, int t, int r, int b) { return QRegion(QRect(QPoint(l, t), QPoint(r - 1, b - 1))); };
    QRegion region = rect(0, 26, w, h - 26);
    region += rect(23, 0, w - 23, h);
    region += rect(23, 52, w, h - 6);
    region += rect(52, 52, w - 6, h);
    region += ellipseRegion(0, 0, 52, 52);
    region += ellipseRegion(w - 50, 0, w + 1, 52);
    region += ellipseRegion(0, h - 52, 52, h);
    // The two strips above stop 6 pixels short of this corner, so a small ellipse rounds it.
    region += ellipseRegion(w - 9, h - 9, w, h);
    return region;
}

}  // namespace bexil::ui
