#pragma once

#include <QRect>
#include <QRegion>

namespace bexil::ui {

// The pixels of the ellipse inscribed in the rectangle from (left, top) to
// (right, bottom), right and bottom excluded: every pixel whose centre lies inside.
QRegion ellipseRegion(int left, int top, int right, int bottom);

// A rectangle from (0, 0) to (width, height) whose corners are cut by ellipses of
// cornerWidth x cornerHeight.
QRegion roundRectRegion(int width, int height, int cornerWidth, int cornerHeight);

// The outline of the skinned windows for a window of width x height pixels.
QRegion skinnedWindowRegion(int width, int height);

}  // namespace bexil::ui
