#pragma once

#include "ui/skinned_window.h"

class QLabel;
class QTimer;

namespace bexil::ui {
class XPButton;
}

namespace bexil::app {

// The notice window frmSplash1: a heading, a red message and "确定". Timer1 closes it
// after its interval; while Timer1 is off the window chimes every 750 ms until 确定.
class NoticeWindow : public ui::SkinnedWindow {
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget* parent = nullptr);

    void setHeading(const QString& heading);
    void setMessage(const QString& message);
    // Timer1: enabled or not, and its interval; an interval of 0 never ticks.
    void setTimer1(bool enabled, int intervalMs);
    bool timer1Enabled() const { return timer1Enabled_; }
    void hideButton();

protected:
    void beforeFrameDrawn() override;
    void done(int result) override;

private:
    void chime();

    QLabel* heading_;
    QLabel* message_;
    ui::XPButton* button_;
    QTimer* timer1_;
    QTimer* timer2_;
    bool timer1Enabled_ = true;
};

}  // namespace bexil::app
