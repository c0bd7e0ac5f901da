/*
 * Probes window, ellipse and rounded-rectangle regions with points just inside and just outside
 * their outlines. Sizes are exclusive, so a region 387 wide has 386 as its last column.
 */
#include <gtest/gtest.h>

#include "ui/regions.h"

namespace bexil::ui {
namespace {

TEST(SkinnedWindowRegion, ContainsAndExcludesTheCornerPixels)
{
    const QRegion r = skinnedWindowRegion(387, 252);
    for (const QPoint p : {QPoint(2, 26), QPoint(386, 200), QPoint(380, 251), QPoint(382, 247)})
        EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(0, 0), QPoint(386, 0), QPoint(0, 251), QPoint(386, 251)})
        EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
}

TEST(SkinnedWindowRegion, CornersAreCurvesOfAboutTwentySixPixels)
{
    const QRegion r = skinnedWindowRegion(387, 252);
    // Along the diagonal of the top-left corner the outline is about 26 - 26/sqrt(2) = 7.6 in.
    EXPECT_FALSE(r.contains(QPoint(6, 6)));
    EXPECT_TRUE(r.contains(QPoint(9, 9)));
    // Top-right corner, mirrored.
    EXPECT_FALSE(r.contains(QPoint(380, 6)));
    // Mirroring maps x to 386 - x, so 9 becomes 377.
    EXPECT_TRUE(r.contains(QPoint(377, 9)));
    // Bottom-right corner: only the small curve of the 9-pixel ellipse.
    EXPECT_TRUE(r.contains(QPoint(384, 250)));
    EXPECT_FALSE(r.contains(QPoint(386, 250)));
}

TEST(EllipseRegion, IsSymmetricAndInsideItsRectangle)
{
    const QRegion e = ellipseRegion(10, 20, 30, 40);
    // The third and fourth arguments are edges, not sizes: 10 to 30 is 20 columns.
    EXPECT_EQ(e.boundingRect(), QRect(10, 20, 20, 20));
    for (int y = 20; y < 40; ++y)
        for (int x = 10; x < 30; ++x)
            EXPECT_EQ(e.contains(QPoint(x, y)), e.contains(QPoint(39 - x, y))) << x << "," << y;
    // Equal left and right edges leave no columns, so the region is empty.
    EXPECT_TRUE(ellipseRegion(5, 5, 5, 9).isEmpty());
}

TEST(RoundRectRegion, CutsOnlyTheCorners)
{
    const QRegion r = roundRectRegion(100, 20, 10, 10);
    // The corner points fall outside the curves, while points half way along them on the edges
    // stay in.
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(99, 19)));
    EXPECT_TRUE(r.contains(QPoint(5, 0)));
    EXPECT_TRUE(r.contains(QPoint(0, 10)));
    EXPECT_TRUE(r.contains(QPoint(99, 10)));
    // Without a corner ellipse the plain rectangle remains.
    EXPECT_EQ(roundRectRegion(100, 20, 0, 0), QRegion(0, 0, 100, 20));
}

}  // namespace
}  // namespace bexil::ui
