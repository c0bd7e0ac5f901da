#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

class QLineEdit;

namespace bexil::test {

// Drives a window through its controls, found by object name, the way a user does.

// The control of that name; a test failure (and nullptr) when the window has none.
template <class T = QWidget> T* control(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w)
        ADD_FAILURE() << "no control " << name.toStdString() << " in " << window->objectName().toStdString();
    return w;
}

// Clicks the control with the left mouse button; a failure when it would not be on the
// screen with its window.
void click(QWidget* window, const QString& name);
// Puts the text into the box (Chinese text cannot go through key clicks).
void type(QWidget* window, const QString& box, const QString& text);
// Double-clicks a point of the widget through the window system, which delivers press,
// release, double-click and release; the widget's window is shown first if need be.
void doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Answers the login window ("frmlogin") with the code and password the first time it
// shows; a second showing (the login was refused) is left through "退出". Returns whether
// `modal` was the login window.
bool answerLoginOnce(QWidget* modal, const QString& code, const QString& password, bool& tried);

// While it lives, hands every modal window that shows (checked every 20 ms) to
// `answer`, which closes it or leaves it for the next check.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget* modal)> answer);

private:
    QTimer timer_;
};

}  // namespace bexil::test
