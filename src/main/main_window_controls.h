#pragma once

class QWidget;

namespace bexil::mainwin {

// Creates every control of the main window at its place, named as in the form.
void buildMainWindowControls(QWidget* window);

}  // namespace bexil::mainwin
