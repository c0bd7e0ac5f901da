#pragma once

#include <QDialog>

namespace bexil::app {

// The start-up splash: closes itself after one second.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(const QString& applicationTitle, QWidget* parent = nullptr);
};

}  // namespace bexil::app
