#pragma once

#include <QPoint>
#include <QRect>

namespace bexil::ui {

// The top-left corner that keeps a window at `frame` inside `area` (a screen's
// available area), moved as little as possible; a window larger than the area
// keeps its top-left corner in it.
QPoint placeInside(const QRect& frame, const QRect& area);

}  // namespace bexil::ui
