/*
 * Paints gradients over a rectangle, either between two colours in one direction or between four
 * corner colours. The first fills one-pixel strips with truncated integer steps, the second blends
 * both side edges and then each row between them with rounded floating-point steps.
 */
#include "ui/gradients.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <cmath>

namespace bexil::ui {
namespace {

// Colour i of n steps from a to b, each part carried as a 16-bit value as the
// gradient vertices do.
QColor gradientStep(const QColor& a, const QColor& b, qint64 i, qint64 n)
{
    // Halfway from 0 to 255 (i = 1, n = 2) gives 65280 / 2 = 32640, shifted down to 127.
    const auto part = [&](int x, int y) {
        const qint64 from = qint64(x) * 256;
        const qint64 to = qint64(y) * 256;
        return static_cast<int>((from + (to - from) * i / n) >> 8);
    };
    return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}

// n + 1 colours from a to b; entry i is a + step * i rounded to a byte.
QList<QColor> interpolate(const QColor& a, const QColor& b, int n)
{
    // A zero n, or equal ends, gives step 0 and avoids a division by zero.
    const auto step = [n](int x, int y) { return n == 0 || x == y ? 0.0 : double(y - x) / n; };
    const double sr = step(a.red(), b.red());
    const double sg = step(a.green(), b.green());
    const double sb = step(a.blue(), b.blue());
    const auto byte = [](double v) { return qBound(0, static_cast<int>(std::lrint(v)), 255); };
    QList<QColor> result;
    result.reserve(n + 1);
    for (int i = 0; i <= n; ++i)
        result.append(QColor(byte(a.red() + sr * i), byte(a.green() + sg * i), byte(a.blue() + sb * i)));
    return result;
}

}  // namespace

void GradientTwoColour(QPainter& p, int direction, const QColor& start, const QColor& end, int left, int top, int right,
                       int bottom)
{
    // Empty or reversed rectangles draw nothing, which also keeps the divisor n above zero.
    if (right <= left || bottom <= top)
        return;
    if (direction == GradientTopToBottom) {
        const int n = bottom - top;
        // The end colour itself is not reached: from 0 to 255 in 4 strips, the last one has 191.
        for (int i = 0; i < n; ++i)
            p.fillRect(left, top + i, right - left, 1, gradientStep(start, end, i, n));
    } else {
        const int n = right - left;
        for (int i = 0; i < n; ++i)
            p.fillRect(left + i, top, 1, bottom - top, gradientStep(start, end, i, n));
    }
}

void DrawGradientFourColour(QPainter& p, int left, int top, int width, int height, const QColor& topLeft,
                            const QColor& topRight, const QColor& bottomLeft, const QColor& bottomRight)
{
    if (width <= 0 || height <= 0)
        return;
    // Holds height + 1 entries, of which the loop uses the first height.
    const QList<QColor> leftEdge = interpolate(topLeft, bottomLeft, height);
    const QList<QColor> rightEdge = interpolate(topRight, bottomRight, height);
    // One row image is reused for all rows; RGB32 stores each pixel as a QRgb, as the cast below
    // requires.
    QImage row(width, 1, QImage::Format_RGB32);
    for (int i = 0; i < height; ++i) {
        const QList<QColor> line = interpolate(leftEdge[i], rightEdge[i], width);
        auto* pixels = reinterpret_cast<QRgb*>(row.scanLine(0));
        for (int x = 0; x < width; ++x)
            pixels[x] = line[x].rgb();
        p.drawImage(left, top + i, row);
    }
}

}  // namespace bexil::ui
