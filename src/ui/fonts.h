#pragma once

namespace bexil::ui {

// Maps the Windows font names the windows ask for onto the CJK fonts of the desktop.
void installFontSubstitutions();

// Twips (1440 per inch) to pixels at 96 dpi, and back.
constexpr int twipsToPixels(int twips) { return twips / 15; }
constexpr int pixelsToTwips(int pixels) { return pixels * 15; }

}  // namespace bexil::ui
