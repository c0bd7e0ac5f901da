#pragma once

#include <QString>

namespace bexil::notices {

enum class MessageIcon { None, Information, Exclamation, Warning, Critical };

// What the program tells and asks the user. The domain is handed one; the user
// interface implements it with its notice window and message boxes, tests with a recorder.
class Notices {
public:
    virtual ~Notices() = default;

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
};

}  // namespace bexil::notices
