/*
 * Clamps a window's corner to an area, each axis on its own.
 */
#include "ui/window_placement.h"

#include <algorithm>

namespace bexil::ui {

QPoint placeInside(const QRect& frame, const QRect& area)
{
    // The outer max wins when the frame is too wide; a frame 200 wide at 1900 in 0 to 1919 gives
    // 1720.
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return {x, y};
}

}  // namespace bexil::ui
