#pragma once

#include <functional>

#include "ui/skinned_window.h"

class QLineEdit;

namespace bexil::core {
struct AppContext;
}

namespace bexil::app {

// Lets the given milliseconds pass, repainting but taking no input.
void pauseKeepingPaint(int ms);

// The login window frmlogin: user code Text1, password Text2, XPButton1 "确定"
// (log in), XPButton2 "退出" (leave). Accepts after a successful login, with
// context.loginResult "1"; any other way out leaves it "0".
class LoginWindow : public ui::SkinnedWindow {
    Q_OBJECT
public:
    using Pause = std::function<void(int ms)>;
    // `pause` lets the rest of a login wait pass once its notice has closed.
    explicit LoginWindow(core::AppContext& context, Pause pause = pauseKeepingPaint, QWidget* parent = nullptr);

    // The log-in command of XPButton1 and of Enter in Text1.
    void logIn();
    // The leave command of XPButton2.
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Waits before a throttled try, with a notice that says how long.
    void waitBeforeTry(int seconds);

    core::AppContext& context_;
    Pause pause_;
    QLineEdit* code_ = nullptr;
    QLineEdit* password_ = nullptr;
};

// Start-up's login step: shows the window modally.
void runLogin(core::AppContext& context);

}  // namespace bexil::app
