/*
 * Finds controls by object name and sends them mouse clicks or text, so that a test can work a
 * window as a user would. answerLoginOnce builds on click and type, with the caller keeping its
 * `tried` flag between calls. ModalAnswerer polls from a timer, which still fires in the nested
 * event loop of a modal window while the code that opened it is blocked.
 */
#include "support/window_driver.h"
#include "app/login_names.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace login_names = bexil::app::login_names;

namespace bexil::test {

void click(QWidget* window, const QString& name)
{
    QWidget* w = control(window, name);
    if (!w)
        return;
    EXPECT_TRUE(w->isVisibleTo(w->window())) << name.toStdString() << " is not on the screen";
    QTest::mouseClick(w, Qt::LeftButton);
}

void type(QWidget* window, const QString& box, const QString& text)
{
    if (auto* edit = control<QLineEdit>(window, box))
        edit->setText(text);
}

bool answerLoginOnce(QWidget* modal, const QString& code, const QString& password, bool& tried)
{
    if (modal->objectName() != "frmlogin")
        return false;
    if (tried) {
        click(modal, login_names::kQuit);
        return true;
    }
    // Set before the click, so that a check running while the click is still being handled already
    // counts the login as tried.
    tried = true;
    type(modal, login_names::kCode, code);
    type(modal, login_names::kPassword, password);
    click(modal, login_names::kOk);
    return true;
}

void doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    QWidget* window = widget->window();
    if (!window->isVisible()) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The event goes to the native window, so the point is mapped from the widget's coordinates to
    // the window's; windowHandle() needs the window to have been shown.
    QTest::mouseDClick(window->windowHandle(), button, {}, widget->mapTo(window, at));
}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget* modal)> answer)
{
    QObject::connect(&timer_, &QTimer::timeout, [answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget())
            answer(modal);
    });
    timer_.start(20);
}

}  // namespace bexil::test
