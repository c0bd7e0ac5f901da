/*
 * Builds a frameless window with a coloured panel above a title label, and arms a one-shot timer
 * connected to accept(), so a modal exec() returns without user input. The second counts from
 * construction, not from showing.
 */
#include "app/splash_window.h"

#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "ui/fonts.h"

namespace bexil::app {

using ui::twipsToPixels;

SplashWindow::SplashWindow(const QString& applicationTitle, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName("frmSplash");
    setFixedSize(twipsToPixels(7605), twipsToPixels(5640));
    // Subtracting the window's own centre puts its midpoint on that of the usable screen area. The
    // fixed size must be set first, since rect() depends on it.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    auto* picture = new QWidget(this);
    picture->setObjectName("Picture1");
    picture->setGeometry(0, 0, width(), twipsToPixels(4935));
    // A plain child widget does not paint its Window colour unless this is set.
    picture->setAutoFillBackground(true);
    QPalette pal = picture->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    picture->setPalette(pal);

    auto* label = new QLabel(applicationTitle + QStringLiteral("打印系统"), this);
    label->setObjectName("Label1");
    QFont font(QStringLiteral("黑体"));
    font.setPointSize(18);
    label->setFont(font);
    label->setStyleSheet("color: #0000C0; background: transparent;");
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    label->move(twipsToPixels(3180), twipsToPixels(5040));

    auto* timer = new QTimer(this);
    timer->setObjectName("m_Timer");
    timer->setInterval(1000);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QDialog::accept);
    timer->start();
}

}  // namespace bexil::app
