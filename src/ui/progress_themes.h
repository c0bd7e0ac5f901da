#pragma once

#include <QColor>
#include <array>
#include <optional>

namespace bexil::ui {

// The colours of a progress-bar theme: A, B upper background band (top, bottom),
// C, D lower background band, E, F upper filled band, G, H lower filled band, and the border.
struct ThemeColours {
    enum Index { A, B, C, D, E, F, G, H, Border, Count };
    std::array<QColor, Count> colours;
    const QColor& operator[](int i) const { return colours[static_cast<size_t>(i)]; }
};

// Each part replaced by |part + d|, limited to 255.
QColor shade(const QColor& colour, int d);
// Red, green and blue all set to the rounded mean of the three.
QColor grey(const QColor& colour);

// Themes 1 to 10; theme 10 is made of the fill colour c1 and the background colour c2.
// Any other theme has no colours.
std::optional<ThemeColours> themeColours(int theme, const QColor& c1, const QColor& c2);

}  // namespace bexil::ui
