/*
 * Works out what text a progress bar shows and where it goes, from plain numbers alone, without a
 * widget or painter.
 */
#include "ui/progress_text.h"

#include <cmath>

namespace bexil::ui {

QString progressText(int textStyle, int value, double percent, const QString& text)
{
    switch (textStyle) {
    case 1: return QString::number(value);
    // Format 'g' drops trailing zeros: 50.0 gives "50%", and a third gives "33.3333333333333%".
    case 2: return QString::number(percent, 'g', 15) + QLatin1Char('%');
    case 3: return text;
    default: return QString();
    }
}

QPoint progressTextPosition(int alignment, int w, int h, int tw, int th)
{
    if (alignment < 1 || alignment > 9)
        return {0, 0};
    // Alignments run down each column in turn: 5 gives column 1 and row 1, the centre; 7 gives
    // column 2 and row 0, top right.
    const int column = (alignment - 1) / 3;  // 0 left, 1 centre, 2 right
    const int row = (alignment - 1) % 3;     // 0 top, 1 middle, 2 bottom
    const double x = column == 0 ? 1.0 : column == 1 ? w / 2.0 - tw / 2.0 - 1 : double(w - tw - 3);
    const double y = row == 0 ? 0.0 : row == 1 ? h / 2.0 - th / 2.0 - 1 : double(h - th - 1);
    return {static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y))};
}

}  // namespace bexil::ui
