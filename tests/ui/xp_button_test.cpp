/*
 * Drives a skinned button with mouse, keyboard, help and accessibility events and checks the
 * signals it raises, the state it shows and the pixels it draws. Signal spies count what each
 * input raised, so the counts in a test build up from one step to the next. Drawing is checked
 * against the skin images, or by finding the box around pixels of a colour chosen to stand out.
 * The last test takes the properties through a bag and back.
 */
#include <QAccessible>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "ui/property_bag.h"
#include "ui/render.h"
#include "ui/skin_art.h"
#include "ui/xp_button.h"

namespace bexil::ui {
namespace {

// The bounding box of the pixels that match.
template <typename Match> QRect boxOf(const QImage& img, Match match)
{
    // A null rectangle joined with another gives the other, so the first match starts the box. It
    // stays null when nothing matches, which callers test with isNull().
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (match(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

class XPButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is the button's parent and deletes it.
        button = new XPButton(&host);
        button->setObjectName("XPButton1");
        button->setGeometry(10, 10, 81, 33);  // 1215 x 495 twips
        host.resize(200, 100);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QWidget host;
    XPButton* button = nullptr;
};

// The skin is cut 3 pixels in from each side. Its right corners start at column 15 and its lower
// ones at row 18; on the 81 x 33 button they land at 78 and 30, pixel for pixel.
TEST_F(XPButtonTest, CornersAreUnscaledAndOnlyEdgesAndCentreStretch)
{
    const QImage img = test::renderWidget(*button);
    const QImage& skin = buttonSkin(XPButton::Normal);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(img.pixel(x, y), skin.pixel(x, y));
            EXPECT_EQ(img.pixel(78 + x, y), skin.pixel(15 + x, y));
            EXPECT_EQ(img.pixel(x, 30 + y), skin.pixel(x, 18 + y));
            EXPECT_EQ(img.pixel(78 + x, 30 + y), skin.pixel(15 + x, 18 + y));
        }
    // The border rows run the whole width; the face fills the middle.
    for (int x = 3; x < 78; ++x)
        EXPECT_EQ(img.pixel(x, 0), skin.pixel(9, 0));
    // Column 9 is in the part of the skin that stretches, so it stands for the whole middle of the
    // button.
    EXPECT_EQ(img.pixel(40, 4), skin.pixel(9, 3));
}

TEST_F(XPButtonTest, LeftClickRaisesClickRightClickOnlyMouseDownAndUp)
{
    QSignalSpy click(button, &XPButton::Click);
    QSignalSpy down(button, &XPButton::MouseDown);
    QSignalSpy up(button, &XPButton::MouseUp);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(button->shownState(), XPButton::Pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(button->shownState(), XPButton::Normal);
    EXPECT_EQ(click.count(), 1);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButtons>(), Qt::LeftButton);
    // One pixel is 15 twips: 20 * 15 = 300 and 10 * 15 = 150.
    EXPECT_EQ(down[0][2].toInt(), 300);  // twips
    EXPECT_EQ(down[0][3].toInt(), 150);

    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(20, 10));
    // The right button adds one MouseDown and one MouseUp, but Click stays at the one from the
    // left button.
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(button->shownState(), XPButton::Normal);
}

TEST_F(XPButtonTest, ReleaseOutsideDoesNotClick)
{
    QSignalSpy click(button, &XPButton::Click);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    // The button is 81 wide, so 120 is outside. The pressed picture goes at once, while the mouse
    // button is still held.
    QTest::mouseMove(button, QPoint(120, 10));
    EXPECT_EQ(button->shownState(), XPButton::Normal);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_EQ(click.count(), 0);
}

TEST_F(XPButtonTest, DoubleClickIsOneClick)
{
    QSignalSpy click(button, &XPButton::Click);
    // Through the window system: press, release, double-click, release.
    const QPoint at = button->mapTo(&host, QPoint(20, 10));
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, at);
    // Two presses and two releases arrive, yet they count as one click.
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(button->shownState(), XPButton::Normal);
    // The next click after it is a click again.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(click.count(), 2);
}

TEST_F(XPButtonTest, HoverFollowsThePointer)
{
    QTest::mouseMove(button, QPoint(20, 10));
    EXPECT_EQ(button->shownState(), XPButton::Hover);
    // The leave event is sent by hand, so the result does not depend on where the pointer really
    // goes.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(button->shownState(), XPButton::Normal);
    // After a click the next move draws the hover picture again.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(button, QPoint(21, 10));
    EXPECT_EQ(button->shownState(), XPButton::Hover);
}

TEST_F(XPButtonTest, DisabledButtonShowsDisabledSkinAndRaisesNothing)
{
    QSignalSpy click(button, &XPButton::Click);
    QSignalSpy down(button, &XPButton::MouseDown);
    button->setEnabled(false);
    EXPECT_EQ(button->shownState(), XPButton::Disabled);
    // The same pair of points shows the face of the normal skin in the corner test.
    EXPECT_EQ(test::renderWidget(*button).pixel(40, 4), buttonSkin(XPButton::Disabled).pixel(9, 3));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(down.count(), 0);
    button->setEnabled(true);
    EXPECT_EQ(button->shownState(), XPButton::Normal);
}

TEST_F(XPButtonTest, EnterKeyClicks)
{
    QSignalSpy click(button, &XPButton::Click);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_Space);
    // Return and Enter each click; Space does not, so three keys give two clicks.
    EXPECT_EQ(click.count(), 2);
}

TEST_F(XPButtonTest, IconAndCaptionPlacesByStyle)
{
    QPixmap icon(10, 8);
    icon.fill(QColor(255, 0, 255));
    const auto magenta = [](QRgb p) { return p == qRgb(255, 0, 255); };
    button->setPicture(icon);
    button->setCaption(QString());
    // With no caption the icon is centred: (81 - 10) / 2 = 35 and (33 - 8) / 2 = 12, both cut to
    // whole pixels.
    EXPECT_EQ(boxOf(test::renderWidget(*button), magenta), QRect((81 - 10) / 2, (33 - 8) / 2, 10, 8));

    button->setCaption(QStringLiteral("确定"));
    // The text is measured with the button's own font, because its size differs between systems.
    const int tw = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("确定"));
    const int th = QFontMetrics(button->font()).height();
    button->setButtonStyle(XPButton::IconLeft);
    // Width left over by icon and text is shared in three: before the icon, between the two, and
    // after the text.
    EXPECT_EQ(boxOf(test::renderWidget(*button), magenta).topLeft(), QPoint((81 - 10 - tw) / 3, (33 - 8) / 2));
    button->setButtonStyle(XPButton::IconAbove);
    // Here the height is shared in three the same way, while the icon is centred across.
    EXPECT_EQ(boxOf(test::renderWidget(*button), magenta).topLeft(), QPoint((81 - 10) / 2, (33 - 8 - th) / 3));
    button->setButtonStyle(2);
    // Style 2 draws no icon, though one is set.
    EXPECT_TRUE(boxOf(test::renderWidget(*button), magenta).isNull());
}

TEST_F(XPButtonTest, CaptionIsCentredInTheForeColour)
{
    button->setCaption(QStringLiteral("确定"));
    button->setForeColor(QColor(200, 0, 0));
    // Asking for 80 more red than green also takes in the softened edges of the letters, which are
    // not the pure colour.
    const QRect box = boxOf(test::renderWidget(*button), [](QRgb p) { return qRed(p) > qGreen(p) + 80; });
    ASSERT_FALSE(box.isNull());
    // 40 and 16 are the middle pixels of 81 columns and 33 rows. The tolerance is there because
    // the strokes do not fill the text's box evenly.
    EXPECT_NEAR(box.center().x(), 40, 3);
    EXPECT_NEAR(box.center().y(), 16, 4);
}

// The tooltip window shown for the button, if any.
QWidget* shownToolTip(XPButton* button)
{
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &help);
    // Qt shows the tip in a top-level label of its own, which is found here by the object name Qt
    // gives it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return w;
    return nullptr;
}

TEST_F(XPButtonTest, MyToolTipIsYellowWithBlackTextAndEmptyShowsNone)
{
    EXPECT_EQ(shownToolTip(button), nullptr);
    button->setMyToolTip(QStringLiteral("打印当前记录"));
    QWidget* tip = shownToolTip(button);
    ASSERT_TRUE(tip);
    const QImage img = tip->grab().toImage();
    // Row 2 is above the letters, so it shows the background.
    EXPECT_EQ(img.pixel(img.width() / 2, 2), qRgb(255, 255, 0));
    bool black = false;
    for (int x = 0; x < img.width(); ++x)
        black |= img.pixel(x, img.height() / 2) == qRgb(0, 0, 0);
    EXPECT_TRUE(black);
    QToolTip::hideText();

    // A long text wraps at 80 pixels.
    button->setMyToolTip(QStringLiteral("打印列表中的全部记录，每条记录按其数量打印"));
    tip = shownToolTip(button);
    ASSERT_TRUE(tip);
    // The ten pixels beyond 80 leave room for the margins.
    EXPECT_LE(tip->width(), 90);
    EXPECT_GT(tip->height(), 2 * QFontMetrics(tip->font()).height());
    QToolTip::hideText();
}

// What a screen reader or an AT-SPI driver sees: a push button named by its caption whose
// press action clicks it, and only while it is enabled.
TEST_F(XPButtonTest, AssistiveTechnologySeesANamedPushButtonThatPressClicks)
{
    button->setCaption(QStringLiteral("保    存"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    // The spaces that spread the caption on the button are left out of its accessible name.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("保存"));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QSignalSpy clicks(button, &XPButton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // wait() succeeds when a signal arrives while it is waiting, so the click has to come from the
    // event loop and not from within doAction().
    EXPECT_TRUE(clicks.wait(1000));
    button->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // A click that was queued in spite of the disabled state would be delivered here, before the
    // count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);
}

TEST(XPButtonProperties, StoredDesignKeysAndDefaults)
{
    // The host must be declared before the buttons. They are then destroyed first and leave their
    // parent; in the other order the host would try to delete objects on the stack.
    QWidget host;
    host.setFont(QFont(QStringLiteral("宋体"), 12));
    XPButton button(&host);
    EXPECT_EQ(button.caption(), QString());

    PropertyBag bare;
    button.readProperties(bare);
    // A bag without entries gives the caption "0" and a disabled button, unlike a button that has
    // read nothing.
    EXPECT_EQ(button.caption(), QStringLiteral("0"));
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.buttonStyle(), 0);
    EXPECT_EQ(button.font(), host.font());
    EXPECT_EQ(button.myToolTip(), QString());
    EXPECT_TRUE(button.toolTip().isEmpty());

    PropertyBag stored;
    stored.write("caption", QStringLiteral("打印全部"));
    stored.write("enabled", true);
    stored.write("style", 1);
    stored.write("MyToolTip", QStringLiteral("提示"));
    button.readProperties(stored);
    EXPECT_EQ(button.caption(), QStringLiteral("打印全部"));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.buttonStyle(), 1);
    EXPECT_EQ(button.myToolTip(), QStringLiteral("提示"));

    PropertyBag saved;
    button.setEnabled(false);
    button.writeProperties(saved);
    EXPECT_EQ(saved.read("Caption"), QStringLiteral("打印全部"));
    // Disabled is what a missing entry reads as, yet it is written all the same.
    EXPECT_TRUE(saved.contains("Enabled"));
    EXPECT_FALSE(saved.contains("Font"));  // the window's font is not written
    // A second button reads the saved bag, which shows that what is written can be read back.
    XPButton copy(&host);
    copy.readProperties(saved);
    EXPECT_EQ(copy.caption(), QStringLiteral("打印全部"));
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.buttonStyle(), 1);
}

}  // namespace
}  // namespace bexil::ui
