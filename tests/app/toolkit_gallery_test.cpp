/*
 * Builds a notice and a skinned window with buttons and progress bars, draws each into a PNG file,
 * and fails only if a picture cannot be saved. How the pictures look is not checked.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "app/notice_window.h"
#include "support/test_paths.h"
#include "ui/fonts.h"
#include "ui/progress_bar.h"
#include "ui/render.h"
#include "ui/skinned_window.h"
#include "ui/xp_button.h"

namespace bexil::app {
namespace {

// Pictures of the toolkit's pieces for a person to look at, in test-output/.
TEST(ToolkitGallery, RendersTheNoticeAButtonWindowAndProgressBars)
{
    // Comes before the widgets are made, because the window below asks for 宋体 by name and a
    // machine may lack that font.
    ui::installFontSubstitutions();

    NoticeWindow notice;
    notice.setCaption(QStringLiteral("通知"));
    notice.setHeading(QStringLiteral("打印进行中..."));
    notice.setMessage(QStringLiteral("标签宽度大于纸张宽度，请重新设置纸张后再打印"));
    notice.setTimer1(false, 0);
    notice.show();
    ASSERT_TRUE(test::renderWidget(notice).save(test::outputPath("notice_window.png")));
    notice.close();

    ui::SkinnedWindow window;
    window.setFont(QFont(QStringLiteral("宋体"), 9));
    window.setCaption(QStringLiteral("打印机设置"));
    window.resize(554, 293);
    const char* captions[] = {"正常", "悬停", "按下", "禁用"};
    QList<ui::XPButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        // The window owns the buttons and bars as their parent; the list only borrows the pointers
        // for setting states later.
        auto* b = new ui::XPButton(&window);
        b->setObjectName(QStringLiteral("XPButton%1").arg(i + 1));
        b->setCaption(QString::fromUtf8(captions[i]));
        // The left edges are 40, 160, 280 and 400, so the last button ends at 481, inside the
        // width of 554.
        b->setGeometry(40 + i * 120, 60, 81, 33);
        buttons.append(b);
    }
    const int themes[] = {1, 7, 10};
    for (int i = 0; i < 3; ++i) {
        auto* bar = new ui::ProgressBar(&window);
        bar->setObjectName(QStringLiteral("ProgressBar%1").arg(i + 1));
        bar->setGeometry(40, 120 + i * 40, 470, 25);
        bar->setTheme(themes[i]);
        bar->setPBSCustomeColor1(QColor(40, 110, 200));
        bar->setPBSCustomeColor2(QColor(90, 90, 90));
        // Gives 30, 55 and 80, so the three bars are filled to different lengths.
        bar->setValue(30 + 25 * i);
        bar->setTextStyle(2);
        bar->setTextEffect(i + 3);
    }
    window.show();
    // No mouse takes part, so the hover and pressed looks are set by hand once the window is
    // shown. The first button keeps its normal look.
    buttons[1]->PrintB(ui::XPButton::Hover);
    buttons[2]->PrintB(ui::XPButton::Pressed);
    buttons[3]->setEnabled(false);
    ASSERT_TRUE(test::renderWidget(window).save(test::outputPath("skinned_window.png")));
}

}  // namespace
}  // namespace bexil::app
