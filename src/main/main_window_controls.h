#pragma once

class QWidget;

namespace bexil::mainwin {

// Creates every control of the main window at its place, named as in the form.
void buildMainWindowControls(QWidget* window);

// The names of the five label formats, at list positions 0 to 4 of Combo1.
inline constexpr const char* kFormatNames[] = {"标签1-45*109", "标签2-47*110", "标签3-79*59", "标签4-60*45",
                                               "标签5-80*55"};

}  // namespace bexil::mainwin
