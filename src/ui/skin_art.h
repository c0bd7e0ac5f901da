#pragma once

#include <QImage>

namespace bexil::ui {

// The window skin, 131 x 131 pixels.
const QImage& windowSkin();

enum class TitleButton { Minimise, Close };
enum class TitleButtonLook { Hover, Pressed };
// The 17 x 16 pictures of the title-bar buttons.
const QImage& titleButtonPicture(TitleButton button, TitleButtonLook look);

// The 18 x 21 push-button skins with a 3-pixel border: 0 disabled, 1 normal, 2 hover, 3 pressed.
const QImage& buttonSkin(int state);

}  // namespace bexil::ui
