#pragma once

#include <QString>

#include "notices/notices.h"

class QWidget;

namespace bexil::ui {

using notices::MessageIcon;

// Every notice and message box of the program goes through this seam, so that
// tests can record and answer them without a modal loop.
class Prompts : public notices::Notices {
public:
    // The window below whose bottom-right corner the docked notice sits (the main window).
    virtual void setDockAnchor(QWidget* anchor) { (void)anchor; }
};

// The prompts in force. Start-up installs the real windows; tests install a recorder.
Prompts& prompts();
void setPrompts(Prompts* p);

}  // namespace bexil::ui
