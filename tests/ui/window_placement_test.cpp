#include <gtest/gtest.h>

#include "ui/window_placement.h"

namespace bexil::ui {

TEST(PlaceInside, MovesAWindowBackIntoTheAreaByTheLeastDistance)
{
    const QRect area(0, 0, 1440, 870);  // a 1440 x 900 screen above a 30-pixel panel
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] = {
        {{100, 200, 387, 272}, {100, 200}},    // inside: stays
        {{1053, 683, 387, 272}, {1053, 598}},  // below the bottom: moved up
        {{1200, 100, 387, 272}, {1053, 100}},  // past the right edge: moved left
        {{-50, -20, 387, 272}, {0, 0}},        // above and left of the area
        {{1300, 800, 387, 272}, {1053, 598}},  // off the bottom-right corner
        {{300, 300, 2000, 1000}, {0, 0}},      // larger than the area: its corner in the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeInside(c.frame, area), c.placed) << c.frame.x() << "," << c.frame.y();
    EXPECT_EQ(placeInside({1600, 950, 387, 272}, {1440, 0, 1920, 1050}), QPoint(1600, 778));
}

}  // namespace bexil::ui
