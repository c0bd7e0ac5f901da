#pragma once

#include <QString>

#include "ui/prompts.h"

namespace bexil::ui {

// The width a window needs to show its whole title in the window manager's title bar.
int widthForTitle(const QString& title);
// A modal message box with an OK button only.
void showMessageBox(const QString& text, MessageIcon icon, const QString& title);
// A modal message box with Yes and No; true for Yes.
bool askYesNoBox(const QString& text, MessageIcon icon, const QString& title);

}  // namespace bexil::ui
