#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/prompts.h"

namespace bexil::app {

class NoticeWindow;

// The prompts of the running program: notices in the notice window, questions and
// messages in message boxes.
class WindowPrompts : public ui::Prompts {
public:
    ~WindowPrompts() override;

    void showNotice(const QString& heading, const QString& message, bool autoClose, int intervalMs) override;
    void showNoticeDocked(const QString& heading, const QString& message, const QString& caption, bool autoClose,
                          int intervalMs) override;
    bool isNoticeOpen() const override;
    void message(const QString& text, ui::MessageIcon icon, const QString& title) override;
    bool askYesNo(const QString& text, ui::MessageIcon icon, const QString& title) override;
    void setDockAnchor(QWidget* anchor) override { anchor_ = anchor; }

private:
    QPointer<NoticeWindow> docked_;
    QPointer<QWidget> anchor_;
};

}  // namespace bexil::app
