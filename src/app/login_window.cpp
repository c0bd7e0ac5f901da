/*
 * Shows the login form and turns its outcome into context.loginResult and a closed window. The OK
 * button and Enter in the code box both lead to logIn, which passes the texts to
 * core::attemptLogin and either accepts or shows a notice and puts the focus on the box to
 * correct. Throttled tries wait through the callback given to attemptLogin. Link clicks and Enter
 * in the code box arrive through eventFilter, while keyPressEvent stops the keys that must not act
 * on the window.
 */
#include "app/login_window.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>

#include "app/login_names.h"
#include "core/about.h"
#include "core/app_context.h"
#include "core/login.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::app {

using ui::addLabel;
using ui::addTextBox;
using ui::formFont;
using ui::placeTwips;

// Runs a local event loop until the timer quits it, so the caller is held up while repaints go on.
// Keys and clicks made meanwhile are held back by Qt, not discarded, and are delivered once a
// normal loop runs again.
void pauseKeepingPaint(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

LoginWindow::LoginWindow(core::AppContext& context, Pause pause, QWidget* parent)
    : ui::SkinnedWindow(parent), context_(context), pause_(std::move(pause))
{
    setObjectName("frmlogin");
    setCaption(context.applicationTitle);
    // Sizes are in twips, 1440 to the inch: 5805 by 3780 is about 4.03 by 2.63 inches.
    setFixedSize(ui::twipsToPixels(5805), ui::twipsToPixels(3780));

    const QFont caption = formFont(QStringLiteral("宋体"), 12);
    const QFont entry = formFont(QStringLiteral("宋体"), 12, true);

    addLabel(this, login_names::kCodeCaption, QStringLiteral("客户代码:"), 960, 1140, 1320, 375)->setFont(caption);
    code_ = addTextBox(this, login_names::kCode, QStringLiteral("客户代码"), 2280, 1080, 2460, 495);
    code_->setFont(entry);
    code_->setAlignment(Qt::AlignCenter);

    addLabel(this, login_names::kPasswordCaption, QStringLiteral("密    码："), 960, 1740, 1320, 375)->setFont(caption);
    password_ = addTextBox(this, login_names::kPassword, QStringLiteral("密码"), 2280, 1680, 2460, 495);
    password_->setFont(entry);
    password_->setAlignment(Qt::AlignCenter);
    ui::makePasswordBox(password_);

    auto* ok = new ui::XPButton(this);
    ok->setObjectName(login_names::kOk);
    ok->setCaption(QStringLiteral("确定"));
    placeTwips(ok, 2280, 2400, 1095, 420);
    connect(ok, &ui::XPButton::Click, this, &LoginWindow::logIn);

    auto* quit = new ui::XPButton(this);
    quit->setObjectName(login_names::kQuit);
    quit->setCaption(QStringLiteral("退出"));
    // The right edge lines up with the boxes: 3645 + 1095 = 4740, and 2280 + 2460 = 4740.
    placeTwips(quit, 3645, 2400, 1095, 420);
    connect(quit, &ui::XPButton::Click, this, &LoginWindow::leave);

    auto* link = addLabel(this, login_names::kMakerLink, core::makerAddress(), 240, 3240, 2800, 255);
    link->setFont(formFont(QStringLiteral("宋体"), 9));
    link->setStyleSheet("color: blue; text-decoration: underline;");
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(QStringLiteral("写作者写信"));
    // A label has no click signal, so eventFilter handles the mouse and recognises the link by its
    // object name.
    link->installEventFilter(this);

    auto* description = addLabel(this, login_names::kDescription, core::descriptionCaption(), 3000, 3240, 2565, 255);
    description->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ui::selectAllOnFocusAndClick(code_);
    code_->installEventFilter(this);
    code_->setFocus();
}

void LoginWindow::waitBeforeTry(int seconds)
{
    // The clock starts before the notice appears, so the time it was shown counts. With seconds =
    // 5 and a notice closed after 2000 ms, left is 3000 and goes to pause_; a notice that stayed
    // the full time leaves nothing to wait.
    QElapsedTimer shown;
    shown.start();
    ui::prompts().showNotice(QString(), QStringLiteral("密码错误次数过多，请等待 %1 秒...").arg(seconds), true,
                             seconds * 1000);
    // Closing the notice early does not shorten the wait.
    const qint64 left = seconds * 1000LL - shown.elapsed();
    if (left > 0)
        pause_(int(left));
}

void LoginWindow::logIn()
{
    const core::LoginOutcome outcome =
        core::attemptLogin(context_, code_->text(), password_->text(), [this](int seconds) { waitBeforeTry(seconds); });
    switch (outcome.kind) {
    case core::LoginOutcome::Accepted: accept(); return;
    case core::LoginOutcome::EmptyCode:
        ui::prompts().showNotice(QString(), QStringLiteral("请输入代码..."), true, 0);
        code_->setFocus();
        return;
    case core::LoginOutcome::WrongPassword:
        ui::prompts().showNotice(QString(), QStringLiteral("密码错误,请重新输入..."), true, 0);
        password_->setFocus();
        return;
    case core::LoginOutcome::UnknownCode:
        ui::prompts().showNotice(code_->text(), QStringLiteral("请确认代码..."), true, 0);
        code_->setFocus();
        return;
    case core::LoginOutcome::DatabaseFailed:
        ui::prompts().showNotice(QStringLiteral("数据库错误"), outcome.detail, true, 0);
        code_->setFocus();
        return;
    }
}

void LoginWindow::leave()
{
    if (!ui::prompts().askYesNo(QStringLiteral("您确认要退出系统吗？"), ui::MessageIcon::Warning,
                                context_.applicationTitle))
        return;
    // Set before the window closes, so that the caller finds "0" when exec returns. Answering no
    // above keeps the window open and the result as it was.
    context_.loginResult = QStringLiteral("0");
    reject();
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == code_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true afterwards consumes the key, so the box does not handle the same
            // Enter again.
            logIn();
            return true;
        }
    } else if (watched->objectName() == login_names::kMakerLink) {
        // The press is the link's own, not the start of a window drag.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            QDesktopServices::openUrl(QUrl(core::makerAddress()));
            return true;
        }
    }
    return ui::SkinnedWindow::eventFilter(watched, event);
}

void LoginWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter in the password box and Escape do nothing.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Not passing these keys to the base class keeps Escape from becoming a way out that skips
        // the question in leave.
        event->accept();
        return;
    }
    ui::SkinnedWindow::keyPressEvent(event);
}

void runLogin(core::AppContext& context)
{
    // Reset first, so that a window closed without a successful login counts as refused.
    context.loginResult = QStringLiteral("0");
    LoginWindow window(context);
    window.exec();
}

}  // namespace bexil::app
