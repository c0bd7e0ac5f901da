#pragma once

namespace bexil::mainwin {

class MainWindow;

// Shows the users in the main window's grid: the key and password columns hidden, the
// names 2500 twips wide, every mark cleared. The password itself never reaches the grid.
void RefreshUserList(MainWindow& window);

}  // namespace bexil::mainwin
