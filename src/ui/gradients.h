#pragma once

#include <QColor>

class QPainter;

namespace bexil::ui {

enum GradientDirection { GradientLeftToRight = 0, GradientTopToBottom = 1 };

// Fills the rectangle from (left, top) to (right, bottom), right and bottom excluded,
// with a linear gradient from start to end.
void GradientTwoColour(QPainter& p, int direction, const QColor& start, const QColor& end, int left, int top, int right,
                       int bottom);

// Paints a width x height rectangle at (left, top) whose colour is interpolated between
// the four corner colours, one scan line at a time.
void DrawGradientFourColour(QPainter& p, int left, int top, int width, int height, const QColor& topLeft,
                            const QColor& topRight, const QColor& bottomLeft, const QColor& bottomRight);

}  // namespace bexil::ui
