/*
 * Paints gradients into small white images and reads single pixels back. White pixels just outside
 * the painted area show where it ends, and the painters are closed before the pixels are read.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/gradients.h"

namespace bexil::ui {
namespace {

TEST(GradientTwoColour, RunsFromStartTowardsEndInsideItsEdges)
{
    QImage img(20, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // Right and bottom are edges, not sizes.
        GradientTwoColour(p, GradientTopToBottom, QColor(0, 0, 0), QColor(200, 100, 0), 2, 2, 12, 10);
    }
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(11, 6), qRgb(100, 50, 0));
    // Row 9 is 7 of the 8 rows down from 2: 200 * 7 / 8 = 175, and 87.5 is cut to 87.
    EXPECT_EQ(img.pixel(2, 9), qRgb(175, 87, 0));
    EXPECT_EQ(img.pixel(12, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(5, 10), qRgb(255, 255, 255));
    {
        QPainter p(&img);
        GradientTwoColour(p, GradientLeftToRight, QColor(0, 0, 0), QColor(0, 0, 100), 0, 0, 4, 1);
    }
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(2, 0), qRgb(0, 0, 50));
}

TEST(DrawGradientFourColour, InterpolatesCornersRowByRow)
{
    QImage img(6, 5, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        DrawGradientFourColour(p, 1, 1, 4, 2, QColor(0, 0, 0), QColor(100, 0, 0), QColor(0, 100, 0), QColor(0, 0, 100));
    }
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(3, 1), qRgb(50, 0, 0));
    // Row 1 starts half way down the left edge; the right edge is half way to blue.
    EXPECT_EQ(img.pixel(1, 2), qRgb(0, 50, 0));
    // Column 3 is half way between the row's ends (0, 50, 0) and (50, 0, 50), which gives 25 in
    // each channel.
    EXPECT_EQ(img.pixel(3, 2), qRgb(25, 25, 25));
    EXPECT_EQ(img.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 3), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace bexil::ui
