/*
 * Tests the notice window and the message boxes that WindowPrompts shows, both modal and docked
 * under the main window. A modal call returns only when its window closes, so a WhenModal is made
 * before it: its timer fires inside the modal event loop, finds the window and hands it to the
 * check, which examines it and often closes it. Afterwards the test reads seen and, where the
 * closing matters, timedOut. The docked notice does not block, and its tests find it among the
 * top-level widgets.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/notice_window.h"
#include "app/window_prompts.h"
#include "ui/render.h"
#include "ui/title_image.h"
#include "ui/xp_button.h"

namespace bexil::app {
namespace {

// Runs check on the next modal window once it is up; closes it after a while if the
// check left it open, so that a failing test ends.
class WhenModal {
public:
    // Looks for a modal window every 10 ms. The lambdas hold this, so the object must stay where
    // it is and live until the call it watches has returned; its timers and their connections end
    // with it.
    explicit WhenModal(std::function<void(QWidget*)> check) : check_(std::move(check))
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // Stopped before the check runs, because a check that waits with qWait runs the
                // event loop and the next tick would enter it again.
                poll_.stop();
                seen = true;
                check_(w);
                // Started after the check has returned, so its five seconds do not include the
                // time the check itself takes.
                watchdog_.start();
            }
        });
        poll_.start();
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(5000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // Reached only if the window is still up five seconds after the check, closed
                // neither by the check nor by its own timer.
                timedOut = true;
                w->close();
            }
        });
    }
    bool seen = false;
    bool timedOut = false;

private:
    std::function<void(QWidget*)> check_;
    QTimer poll_;
    QTimer watchdog_;
};

// Timer1 closes a notice after its interval and Timer2 repeats the chime; the tests tell the kinds
// of notice apart by which of the two is active.
QTimer* timer(QWidget* w, const char* name) { return w->findChild<QTimer*>(name); }
ui::XPButton* button(QWidget* w) { return w->findChild<ui::XPButton*>("XPButton1"); }

TEST(NoticeWindow, ControlsAtTheirPlaces)
{
    NoticeWindow w;
    EXPECT_EQ(w.objectName(), "frmSplash1");
    EXPECT_EQ(w.size(), QSize(387, 272));
    auto* nt1 = w.findChild<QLabel*>("NT_1");
    auto* nt2 = w.findChild<QLabel*>("NT_2");
    ASSERT_TRUE(nt1 && nt2 && button(&w));
    EXPECT_EQ(nt1->geometry(), QRect(24, 40, 329, 33));
    EXPECT_EQ(nt2->geometry(), QRect(24, 72, 337, 145));
    EXPECT_EQ(button(&w)->geometry(), QRect(136, 224, 113, 33));
    EXPECT_EQ(button(&w)->caption(), QStringLiteral("确定"));
    EXPECT_TRUE(nt2->font().bold());
    EXPECT_DOUBLE_EQ(nt2->font().pointSizeF(), 10.5);
    EXPECT_TRUE(nt2->wordWrap());
    // The wait of 800 ms in the chime test below relies on this interval to cover one chime.
    EXPECT_EQ(timer(&w, "Timer2")->interval(), 750);
}

TEST(ShowNotice, AutoCloseHidesTheButtonAndClosesAfterTheInterval)
{
    WindowPrompts prompts;
    WhenModal modal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmSplash1");
        // showNotice takes no caption, so the window shows this default one.
        EXPECT_EQ(static_cast<NoticeWindow*>(w)->caption(), QStringLiteral("通知"));
        EXPECT_EQ(w->findChild<QLabel*>("NT_1")->text(), QStringLiteral("提示"));
        EXPECT_EQ(w->findChild<QLabel*>("NT_2")->text(), QStringLiteral("保存成功"));
        EXPECT_FALSE(button(w)->isVisible());
        EXPECT_TRUE(timer(w, "Timer1")->isActive());
        EXPECT_EQ(timer(w, "Timer1")->interval(), 200);
        EXPECT_FALSE(timer(w, "Timer2")->isActive());
        // Asked from within the modal loop, because the notice is already gone when showNotice
        // returns.
        EXPECT_TRUE(prompts.isNoticeOpen());
    });
    // The check leaves the window open on purpose: Timer1 has to close it after 200 ms, long
    // before the watchdog would, so timedOut stays false.
    prompts.showNotice(QStringLiteral("提示"), QStringLiteral("保存成功"), true, 200);
    EXPECT_TRUE(modal.seen);
    EXPECT_FALSE(modal.timedOut);
    EXPECT_FALSE(prompts.isNoticeOpen());
}

TEST(ShowNotice, IntervalZeroWaitsSilentlyForTheCloseImage)
{
    WindowPrompts prompts;
    WhenModal modal([](QWidget* w) {
        EXPECT_FALSE(button(w)->isVisible());
        EXPECT_FALSE(timer(w, "Timer1")->isActive());
        EXPECT_FALSE(timer(w, "Timer2")->isActive());
        // With both timers off the notice must outlast this wait; the click on the close image
        // then ends it.
        QTest::qWait(100);
        EXPECT_TRUE(w->isVisible());
        // Minimising and restoring changes neither the button nor the timers.
        w->showMinimized();
        w->showNormal();
        EXPECT_FALSE(button(w)->isVisible());
        EXPECT_FALSE(timer(w, "Timer2")->isActive());
        QTest::mouseClick(w->findChild<ui::TitleImage*>("Imclose"), Qt::LeftButton, {}, QPoint(8, 8));
    });
    prompts.showNotice(QString(), QStringLiteral("用户名或密码错误"), true, 0);
    EXPECT_TRUE(modal.seen);
    EXPECT_FALSE(modal.timedOut);
}

TEST(ShowNotice, WaitingNoticeChimesUntilTheButtonIsClicked)
{
    WindowPrompts prompts;
    WhenModal modal([](QWidget* w) {
        EXPECT_TRUE(button(w)->isVisible());
        EXPECT_TRUE(timer(w, "Timer2")->isActive());
        EXPECT_FALSE(timer(w, "Timer1")->isActive());
        w->showMinimized();
        w->showNormal();
        EXPECT_TRUE(button(w)->isVisible());
        EXPECT_TRUE(timer(w, "Timer2")->isActive());
        // One chime has played (silently without a sound device) and the notice still waits.
        QTest::qWait(800);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(timer(w, "Timer2")->isActive());
        QTest::mouseClick(button(w), Qt::LeftButton, {}, QPoint(20, 10));
        // The chime must stop with the click itself, before showNotice has returned.
        EXPECT_FALSE(timer(w, "Timer2")->isActive());
    });
    // Without auto-close the interval of 1000 is not used: Timer1 stays off and the notice waits
    // for its button.
    prompts.showNotice(QString(), QStringLiteral("请稍候"), false, 1000);
    EXPECT_TRUE(modal.seen);
    EXPECT_FALSE(modal.timedOut);
}

TEST(ShowNotice, NegativeIntervalShowsNothing)
{
    WindowPrompts prompts;
    WhenModal modal([](QWidget* w) { w->close(); });
    prompts.showNotice(QString(), QStringLiteral("x"), true, -5);
    // Gives the poll timer about three more ticks, so that a window coming up late would still be
    // noticed.
    QTest::qWait(30);
    EXPECT_FALSE(modal.seen);
}

TEST(ShowNotice, EmptyHeadingLeavesTheFirstLineBlankMessageInRed)
{
    NoticeWindow w;
    w.setCaption(QStringLiteral("通知"));
    w.setMessage(QStringLiteral("数据库打开失败，请检查数据库文件是否存在以及是否可以读写"));
    w.setTimer1(true, 0);
    w.show();
    const QImage img = test::renderWidget(w);
    // One clearly red pixel is enough. Red above 200 with green and blue below 80 leaves out the
    // pale edges of smoothed letters.
    const auto redIn = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(w.findChild<QLabel*>("NT_1")->text().isEmpty());
    // NT_2 begins at y 72, so this strip of 20 rows covers the first line of the message.
    EXPECT_TRUE(redIn(QRect(24, 72, 337, 20)));
    // The long message wraps onto a second line inside its label.
    EXPECT_TRUE(redIn(QRect(24, 95, 337, 20)));
    // This is the area of NT_1: with an empty heading the message must not move up into it.
    EXPECT_FALSE(redIn(QRect(24, 40, 329, 33)));
}

TEST(ShowNoticeDocked, SitsUnderTheAnchorAndUpdatesInPlace)
{
    QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
    mainWindow.setGeometry(0, 20, 792, 300);
    mainWindow.show();
    WindowPrompts prompts;
    prompts.setDockAnchor(&mainWindow);
    EXPECT_FALSE(prompts.isNoticeOpen());

    prompts.showNoticeDocked(QStringLiteral("打印进行中..."), QString(), QStringLiteral("打印提示"), false, 3000);
    NoticeWindow* notice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash1" && w->isVisible())
            notice = qobject_cast<NoticeWindow*>(w);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(prompts.isNoticeOpen());
    // The right edges meet, so x is 792 - 387 = 405; y is 20 + 300 = 320, directly below the
    // anchor.
    EXPECT_EQ(notice->pos(), QPoint(792 - 387, 20 + 300));
    EXPECT_EQ(notice->caption(), QStringLiteral("打印提示"));
    // A docked notice hides its button even without auto-close, unlike the modal one. It still
    // chimes, and Timer1 stays off despite the 3000.
    EXPECT_FALSE(button(notice)->isVisible());
    EXPECT_FALSE(notice->timer1Enabled());
    EXPECT_TRUE(timer(notice, "Timer2")->isActive());

    // This call must change the notice already open and not add another: the same pointer is read
    // below, and only one visible notice may be counted.
    prompts.showNoticeDocked(QStringLiteral("打印进行中..."), QStringLiteral("打印完毕"), QStringLiteral("打印提示"),
                             true, 150);
    int docked = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        docked += w->objectName() == "frmSplash1" && w->isVisible();
    EXPECT_EQ(docked, 1);
    EXPECT_EQ(notice->findChild<QLabel*>("NT_2")->text(), QStringLiteral("打印完毕"));
    EXPECT_TRUE(timer(notice, "Timer1")->isActive());
    // Since the docked call does not block, this wait runs the event loop in which Timer1 can fire
    // after its 150 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prompts.isNoticeOpen(); }, 3000));
}

TEST(ShowNoticeDocked, StaysInsideTheScreen)
{
    // The main window centred on the screen, as it opens: below it the notice would run off the bottom.
    QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
    mainWindow.resize(792, 466);
    const QRect screen = mainWindow.screen()->availableGeometry();
    mainWindow.move(screen.center() - mainWindow.rect().center());
    mainWindow.show();
    WindowPrompts prompts;
    prompts.setDockAnchor(&mainWindow);
    prompts.showNoticeDocked(QStringLiteral("打印进行中..."), QString(), QStringLiteral("打印提示"), false, 3000);
    QWidget* notice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash1" && w->isVisible())
            notice = w;
    ASSERT_TRUE(notice);
    // Checks the premise first: if the notice fitted below the main window, the test would show
    // nothing about moving it.
    ASSERT_GT(mainWindow.frameGeometry().bottom() + notice->height(), screen.bottom());
    EXPECT_TRUE(screen.contains(notice->frameGeometry())) << notice->y();
    // Still at the main window's right edge, as high as the screen needs.
    EXPECT_EQ(notice->frameGeometry().right(), mainWindow.frameGeometry().right());
    // The notice is moved up only until its bottom edge meets that of the screen, so it overlaps
    // the main window no more than it must.
    EXPECT_EQ(notice->frameGeometry().bottom(), screen.bottom());
}

TEST(WindowPromptsMessages, MessageBoxesCarryTextIconAndTitle)
{
    WindowPrompts prompts;
    WhenModal question([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QStringLiteral("确定要退出吗?"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("商品吊牌"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(
        prompts.askYesNo(QStringLiteral("确定要退出吗?"), ui::MessageIcon::Warning, QStringLiteral("商品吊牌")));
    EXPECT_TRUE(question.seen);

    // Made only now, because a WhenModal takes the first modal window it sees; the one above has
    // stopped polling after its own box.
    WhenModal yes([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(prompts.askYesNo(QStringLiteral("删除?"), ui::MessageIcon::Warning, QString()));

    WhenModal info([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    prompts.message(QStringLiteral("无法打开数据库"), ui::MessageIcon::Critical, QStringLiteral("商品吊牌"));
    EXPECT_TRUE(info.seen);
}

TEST(WindowPromptsMessages, AShortMessageBoxIsWideEnoughForItsTitleAndText)
{
    WindowPrompts prompts;
    const QString title = QStringLiteral("商品吊牌"), text = title + QStringLiteral(" 已运行!");
    WhenModal check([&](QWidget* w) {
        // The title is measured in the bold application font, and 24 pixels for each of the four
        // items beside it add 96.
        QFont bold = QApplication::font();
        bold.setBold(true);
        // A title bar holds the window's icon and three buttons beside the title.
        EXPECT_GE(w->width(), QFontMetrics(bold).horizontalAdvance(title) + 4 * 24) << w->width();
        // This is the name QMessageBox gives its text label. Measured in its own font, the label
        // must hold the whole text on one line.
        const auto* label = w->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text));
        w->close();
    });
    prompts.message(text, ui::MessageIcon::None, title);
    EXPECT_TRUE(check.seen);
}

}  // namespace
}  // namespace bexil::app
