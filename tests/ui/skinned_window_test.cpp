/*
 * Shows a real skinned window and checks its outline, its title bar and its answers to the mouse.
 * The fixture finds the two title images by object name, and the tests send them events in their
 * own coordinates. The images keep their hover state when the pointer leaves them, and a move over
 * the window's free surface clears it, so the order of the mouse events matters. Looks are checked
 * in rendered pictures, behaviour through picture(), tag(), position and visibility.
 */
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "support/recording_prompts.h"
#include "ui/render.h"
#include "ui/skin_art.h"
#include "ui/skinned_window.h"
#include "ui/title_image.h"

namespace bexil::ui {
namespace {

using Picture = TitleImage::Picture;

class SkinnedWindowTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can use both image
    // pointers without checking them.
    void SetUp() override
    {
        window.setCaption(QStringLiteral("通知"));
        window.resize(387, 252);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        immin = window.findChild<TitleImage*>("Immin");
        imclose = window.findChild<TitleImage*>("Imclose");
        ASSERT_TRUE(immin && imclose);
    }

    SkinnedWindow window;
    // Both images belong to the window and are deleted with it.
    TitleImage* immin = nullptr;
    TitleImage* imclose = nullptr;
};

TEST_F(SkinnedWindowTest, RenderedOutlineFollowsTheRegion)
{
    const QImage img = test::renderWidget(window);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(386, 251)), 0);
    EXPECT_EQ(qAlpha(img.pixel(2, 26)), 255);
    EXPECT_EQ(qAlpha(img.pixel(382, 247)), 255);
    // The interior is white.
    EXPECT_EQ(img.pixel(200, 120), qRgb(255, 255, 255));
}

TEST_F(SkinnedWindowTest, TitleImagesSitOnTheSkinsButtons)
{
    EXPECT_EQ(immin->geometry(), QRect(387 - 54, 8, 17, 16));
    EXPECT_EQ(imclose->geometry(), QRect(387 - 31, 8, 17, 16));
    EXPECT_EQ(immin->toolTip(), QStringLiteral("最小化"));
    EXPECT_EQ(imclose->toolTip(), QStringLiteral("关闭"));
    // The top-right piece brings the skin's minimise bar (82, 19) and close cross (103, 11) under them.
    const QImage img = test::renderWidget(window);
    const QImage& skin = windowSkin();
    // Both points lie 256 columns right of their place in the skin: 333 + 5 = 338 for 82, and 356
    // + 3 = 359 for 103.
    EXPECT_EQ(img.pixel(immin->x() + 5, immin->y() + 11), skin.pixel(82, 19));
    EXPECT_EQ(img.pixel(imclose->x() + 3, imclose->y() + 3), skin.pixel(103, 11));
    // Were the skin white at this point, the comparison above would also hold for a window with no
    // buttons drawn.
    EXPECT_NE(skin.pixel(82, 19), qRgb(255, 255, 255));
}

TEST_F(SkinnedWindowTest, CaptionIsDrawnTwiceInTheTitleTab)
{
    const QImage img = test::renderWidget(window);
    // Each drawing has its own colour. Where the strokes fall depends on the font, so the whole
    // tab is searched for one pixel of each.
    bool front = false, back = false;
    for (int y = 10; y < 30; ++y)
        for (int x = 15; x < 60; ++x) {
            front |= img.pixel(x, y) == qRgb(31, 96, 169);
            back |= img.pixel(x, y) == qRgb(151, 169, 193);
        }
    EXPECT_TRUE(front);
    EXPECT_TRUE(back);
}

TEST_F(SkinnedWindowTest, ResizeAndRestoreRenewTheRegion)
{
    window.resize(500, 300);
    EXPECT_TRUE(window.mask().contains(QPoint(250, 0)));
    EXPECT_TRUE(window.mask().contains(QPoint(250, 299)));
    // Column 499 lies beyond the old width of 387, so a mask left from before the resize would
    // fail here.
    EXPECT_TRUE(window.mask().contains(QPoint(499, 200)));
    EXPECT_EQ(imclose->pos(), QPoint(500 - 31, 8));

    // A cleared mask is empty, so the one found after the restore must have been set again.
    window.clearMask();
    window.showMinimized();
    window.showNormal();
    EXPECT_FALSE(window.mask().isEmpty());
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
}

TEST_F(SkinnedWindowTest, HoverStaysUntilThePointerCrossesTheFreeSurface)
{
    QTest::mouseMove(immin, QPoint(8, 8));
    EXPECT_EQ(immin->picture(), Picture::Hover);
    EXPECT_EQ(immin->tag(), QStringLiteral("1"));
    // Moving straight from one image to the other leaves both in the hover picture.
    QTest::mouseMove(imclose, QPoint(8, 8));
    EXPECT_EQ(imclose->picture(), Picture::Hover);
    EXPECT_EQ(immin->picture(), Picture::Hover);

    QTest::mouseMove(&window, QPoint(200, 120));
    EXPECT_EQ(immin->picture(), Picture::None);
    EXPECT_EQ(imclose->picture(), Picture::None);
    EXPECT_EQ(immin->tag(), QString());
    EXPECT_EQ(imclose->tag(), QString());
}

TEST_F(SkinnedWindowTest, CloseReleasedOutsideOnlyClearsThePicture)
{
    QTest::mouseMove(imclose, QPoint(8, 8));
    QTest::mousePress(imclose, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(imclose->picture(), Picture::Pressed);
    EXPECT_EQ(imclose->tag(), QStringLiteral("1"));
    // The images are 17 x 16, so this point is well outside the one that was pressed.
    QTest::mouseRelease(imclose, Qt::LeftButton, {}, QPoint(-30, 40));
    EXPECT_EQ(imclose->picture(), Picture::None);
    EXPECT_EQ(imclose->tag(), QString());
    EXPECT_TRUE(window.isVisible());

    QTest::mouseClick(imclose, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SkinnedWindowTest, RightClickOnCloseDoesNotClose)
{
    QTest::mouseClick(imclose, Qt::RightButton, {}, QPoint(8, 8));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(imclose->picture(), Picture::None);
}

TEST_F(SkinnedWindowTest, EscapeDoesNotClose)
{
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SkinnedWindowTest, MinimiseImageMinimises)
{
    QTest::mouseClick(immin, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(SkinnedWindowTest, LeftButtonDragsRightButtonDoesNothing)
{
    const QPoint start = window.pos();
    QTest::mouseMove(immin, QPoint(8, 8));
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(200, 150));
    // A press with the right button does not clear the hover picture either.
    EXPECT_EQ(immin->picture(), Picture::Hover);
    QTest::mouseMove(&window, QPoint(230, 170));
    QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(230, 170));
    EXPECT_EQ(window.pos(), start);

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&window, QPoint(230, 170));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(230, 170));
    // The window moves by the pointer's way since the press: 230 - 200 and 170 - 150.
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

TEST(SkinnedWindow, IsCentredOnTheScreenUnlessPlaced)
{
    SkinnedWindow centred;
    centred.resize(387, 272);
    centred.show();
    const QRect screen = centred.screen()->geometry();
    // The centre is that of the whole screen, without regard to panels.
    EXPECT_EQ(centred.pos(), QPoint((screen.width() - 387) / 2, (screen.height() - 272) / 2));

    SkinnedWindow placed;
    placed.resize(100, 100);
    // A position set before the first show must win over the centring.
    placed.move(10, 20);
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(10, 20));
}

}  // namespace
}  // namespace bexil::ui
