#pragma once

#include <QString>

class QWidget;

namespace bexil::ui {

enum class MessageIcon { None, Information, Exclamation, Warning, Critical };

// Every notice and message box of the program goes through this seam, so that
// tests can record and answer them without a modal loop.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The modal notice window: heading, message, auto-close flag, interval in ms (0 = never).
    virtual void showNotice(const QString& heading, const QString& message, bool autoClose, int intervalMs) = 0;
    // The one shared notice window shown modelessly below the main window.
    virtual void showNoticeDocked(const QString& heading, const QString& message, const QString& caption,
                                  bool autoClose, int intervalMs) = 0;
    // Whether the notice window is open.
    virtual bool isNoticeOpen() const = 0;
    // A message box with an OK button only.
    virtual void message(const QString& text, MessageIcon icon, const QString& title) = 0;
    // A message box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text, MessageIcon icon, const QString& title) = 0;
    // The window below whose bottom-right corner the docked notice sits (the main window).
    virtual void setDockAnchor(QWidget* anchor) { (void)anchor; }
};

// The prompts in force. Start-up installs the real windows; tests install a recorder.
Prompts& prompts();
void setPrompts(Prompts* p);

}  // namespace bexil::ui
