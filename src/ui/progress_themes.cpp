/*
 * Supplies the nine colours a progress bar is painted with. Themes 1 to 9 come from a fixed table,
 * while theme 10 is derived from two given colours through shade(). grey() turns a single colour
 * into its disabled form, which the caller applies to its own copy.
 */
#include "ui/progress_themes.h"

#include <cmath>
#include <cstdlib>

namespace bexil::ui {

// Only the upper end is cut off; a sum below zero is mirrored, so 30 with d = -50 gives 20, not 0.
// With d = 180, a part of 100 gives 255 and a part of 0 gives 180. The result is opaque whatever
// the alpha of the input.
QColor shade(const QColor& colour, int d)
{
    const auto part = [d](int x) { return qMin(255, std::abs(x + d)); };
    return QColor(part(colour.red()), part(colour.green()), part(colour.blue()));
}

// A plain mean without weights for brightness: (200, 100, 50) gives 350 / 3, rounded to 117. Alpha
// is dropped here too.
QColor grey(const QColor& colour)
{
    const int mean = static_cast<int>(std::lrint((colour.red() + colour.green() + colour.blue()) / 3.0));
    return QColor(mean, mean, mean);
}

std::optional<ThemeColours> themeColours(int theme, const QColor& c1, const QColor& c2)
{
    using C = QColor;
    // Each row follows the order of ThemeColours::Index, A to H and then Border, so reordering
    // that enum would mix up the bands.
    static const std::array<ThemeColours, 9> fixed{{
        {{C(248, 246, 242), C(233, 227, 211), C(226, 215, 182), C(239, 233, 215), C(251, 244, 223), C(239, 213, 133),
          C(203, 166, 57), C(237, 224, 187), C(204, 168, 62)}},
        {{C(247, 248, 242), C(231, 233, 211), C(222, 226, 182), C(237, 239, 215), C(249, 251, 223), C(230, 239, 133),
          C(190, 203, 57), C(233, 237, 187), C(192, 204, 62)}},
        {{C(242, 248, 243), C(211, 233, 213), C(182, 226, 186), C(215, 239, 217), C(223, 251, 225), C(133, 239, 142),
          C(57, 203, 70), C(187, 237, 191), C(62, 204, 74)}},
        {{C(242, 248, 247), C(211, 233, 231), C(182, 226, 222), C(215, 239, 237), C(223, 251, 249), C(133, 239, 230),
          C(57, 203, 190), C(187, 237, 233), C(62, 204, 192)}},
        {{C(243, 242, 248), C(213, 211, 233), C(186, 182, 226), C(217, 215, 239), C(225, 223, 251), C(142, 133, 239),
          C(70, 57, 203), C(191, 187, 237), C(74, 62, 204)}},
        {{C(248, 242, 247), C(233, 211, 231), C(226, 182, 222), C(239, 215, 237), C(251, 223, 249), C(239, 133, 230),
          C(203, 57, 190), C(237, 187, 233), C(204, 62, 192)}},
        {{C(248, 242, 242), C(233, 211, 211), C(226, 182, 182), C(239, 215, 215), C(251, 223, 223), C(239, 133, 133),
          C(203, 57, 57), C(237, 187, 187), C(204, 62, 62)}},
        {{C(250, 253, 254), C(228, 243, 252), C(199, 230, 249), C(237, 247, 253), C(225, 247, 255), C(67, 208, 255),
          C(63, 112, 233), C(63, 226, 246), C(23, 139, 211)}},
        {{C(231, 243, 232), C(225, 219, 225), C(179, 189, 179), C(226, 238, 226), C(223, 251, 223), C(108, 255, 108),
          C(26, 228, 26), C(217, 244, 217), C(188, 184, 188)}},
    }};
    if (theme >= 1 && theme <= 9)
        return fixed[static_cast<size_t>(theme - 1)];
    // c2 makes the background bands A to D, c1 the filled bands E to H and the border. With c1
    // black, E to H are greys of 180, 50, 0 and 80.
    if (theme == 10)
        return ThemeColours{
            {shade(c2, 180), shade(c2, 50), c2, shade(c2, 80), shade(c1, 180), shade(c1, 50), c1, shade(c1, 80), c1}};
    return std::nullopt;
}

}  // namespace bexil::ui
