#include "app/window_prompts.h"

#include <QApplication>
#include <QScreen>

#include "app/notice_window.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace bexil::app {

WindowPrompts::~WindowPrompts() { delete docked_; }

void WindowPrompts::showNotice(const QString& heading, const QString& message, bool autoClose, int intervalMs)
{
    // A timer cannot take a negative interval: the notice is not shown and the call ends quietly.
    if (intervalMs < 0)
        return;
    NoticeWindow notice;
    notice.setCaption(QStringLiteral("通知"));
    notice.setHeading(heading);
    notice.setMessage(message);
    notice.setTimer1(autoClose, intervalMs);
    notice.exec();
}

void WindowPrompts::showNoticeDocked(const QString& heading, const QString& message, const QString& caption,
                                     bool autoClose, int intervalMs)
{
    if (intervalMs < 0)
        return;
    if (!docked_) {
        docked_ = new NoticeWindow;
        docked_->setAttribute(Qt::WA_DeleteOnClose);
    }
    docked_->setCaption(caption);
    docked_->setHeading(heading);
    docked_->setMessage(message);
    docked_->setTimer1(autoClose, intervalMs);
    docked_->hideButton();
    // Top edge on the anchor's bottom edge, right edge on its right edge, moved
    // up or aside as far as the anchor's screen needs.
    if (anchor_) {
        const QRect a = anchor_->frameGeometry();
        QRect notice(QPoint(a.left() + a.width() - docked_->width(), a.top() + a.height()), docked_->size());
        if (const QScreen* screen = anchor_->screen())
            notice.moveTopLeft(ui::placeInside(notice, screen->availableGeometry()));
        docked_->move(notice.topLeft());
    }
    docked_->show();
}

bool WindowPrompts::isNoticeOpen() const
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmSplash1") && !w->isHidden())
            return true;
    return false;
}

void WindowPrompts::message(const QString& text, ui::MessageIcon icon, const QString& title)
{
    ui::showMessageBox(text, icon, title);
}

bool WindowPrompts::askYesNo(const QString& text, ui::MessageIcon icon, const QString& title)
{
    return ui::askYesNoBox(text, icon, title);
}

}  // namespace bexil::app
