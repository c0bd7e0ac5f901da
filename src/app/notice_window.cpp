/*
 * Lays out a fixed-size notice and runs it on two timers governed by one flag. setTimer1 records
 * whether the notice closes by itself; beforeFrameDrawn reads that flag and either hides the
 * button or starts the repeating chime, so the timer has to be set before the window is shown. The
 * button and Timer1 both end in close(), and done() stops both timers.
 */
#include "app/notice_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "ui/beep.h"
#include "ui/fonts.h"
#include "ui/xp_button.h"

namespace bexil::app {
namespace {

using ui::twipsToPixels;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QLabel* makeLabel(const QString& name, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

constexpr int kChime[] = {523, 587, 659, 698, 784, 880, 988};

}  // namespace

NoticeWindow::NoticeWindow(QWidget* parent) : SkinnedWindow(parent)
{
    setObjectName(QStringLiteral("frmSplash1"));
    setFont(QFont(QStringLiteral("宋体"), 9));
    setFixedSize(twipsToPixels(5805), twipsToPixels(4080));

    heading_ = makeLabel(QStringLiteral("NT_1"), twipsRect(360, 600, 4935, 495), this);
    message_ = makeLabel(QStringLiteral("NT_2"), twipsRect(360, 1080, 5055, 2175), this);
    message_->setWordWrap(true);
    QPalette red = message_->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    message_->setPalette(red);

    button_ = new ui::XPButton(this);
    button_->setObjectName(QStringLiteral("XPButton1"));
    button_->setCaption(QStringLiteral("确定"));
    button_->setGeometry(twipsRect(2040, 3360, 1695, 495));
    // The lambda reads timer2_ at click time, so it can be connected before that timer is created.
    connect(button_, &ui::XPButton::Click, this, [this] {
        timer2_->stop();
        close();
    });

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &QWidget::close);

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(750);
    connect(timer2_, &QTimer::timeout, this, &NoticeWindow::chime);
}

void NoticeWindow::setHeading(const QString& heading) { heading_->setText(heading); }

void NoticeWindow::setMessage(const QString& message) { message_->setText(message); }

void NoticeWindow::setTimer1(bool enabled, int intervalMs)
{
    timer1Enabled_ = enabled;
    timer1_->stop();
    timer1_->setInterval(intervalMs);
    // A QTimer with interval 0 fires on every pass of the event loop, so 0 must not start it.
    if (enabled && intervalMs > 0)
        timer1_->start();
}

void NoticeWindow::hideButton() { button_->hide(); }

void NoticeWindow::beforeFrameDrawn()
{
    // If this runs again while the chime is on, start() would begin the 750 ms afresh, hence the
    // isActive() test.
    if (timer1Enabled_)
        button_->hide();
    else if (!timer2_->isActive())
        timer2_->start();
}

void NoticeWindow::done(int result)
{
    timer1_->stop();
    timer2_->stop();
    SkinnedWindow::done(result);
}

void NoticeWindow::chime()
{
    // Handling pending events can run a click that closes the window, and a window with
    // WA_DeleteOnClose may then be gone. The guard lives on the stack, so it can be tested before
    // timer2_ is touched; isActive() covers a window that was closed but still exists.
    const QPointer<NoticeWindow> self(this);
    QApplication::processEvents();
    if (!self || !timer2_->isActive())
        return;
    for (int freq : kChime)
        ui::beep(freq, 100);
}

}  // namespace bexil::app
