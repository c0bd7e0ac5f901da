#pragma once

#include <QPoint>
#include <QString>

namespace bexil::ui {

// The text a progress bar shows for its TextStyle: 1 the value, 2 the percentage
// (up to 15 significant digits and "%"), 3 the Text property, otherwise none.
QString progressText(int textStyle, int value, double percent, const QString& text);

// The top-left corner of a tw x th text in a w x h bar for TextAlignment 1 to 9
// (top/middle/bottom left, centre, right); (0, 0) for any other value.
QPoint progressTextPosition(int alignment, int w, int h, int tw, int th);

}  // namespace bexil::ui
