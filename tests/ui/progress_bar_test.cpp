/*
 * Checks a progress bar through its getters and through pictures of it. The pixel tests set up a
 * bar, draw it with renderWidget() and compare points with what themeColours() gives for the same
 * theme, so some entries of that table are pinned by literal colours in a test of their own. Text,
 * text position and stored properties are checked as plain values.
 */
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "ui/progress_bar.h"
#include "ui/progress_text.h"
#include "ui/progress_themes.h"
#include "ui/property_bag.h"
#include "ui/render.h"

namespace bexil::ui {
namespace {

// Judges each channel by itself and leaves alpha out. The tolerance allows for gradient rows a
// step away from the pure theme colour.
bool near(QRgb actual, const QColor& expected, int tolerance = 3)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance
        && std::abs(qGreen(actual) - expected.green()) <= tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

class ProgressBarTest : public ::testing::Test {
protected:
    // At 200 x 40 one percent is two columns wide and each band is 20 rows high. A new bar's text
    // style shows its text, so the text is emptied to keep letters off the sampled pixels.
    void SetUp() override
    {
        bar.setObjectName("ProgressBar1");
        bar.resize(200, 40);
        bar.setTextEffect(1);
        bar.setText(QString());
    }
    ProgressBar bar;
};

// Max stays at least one above Min, the value stays between them, and halves go to the even
// number. For {20, 10, 50}, Min becomes 20, Max 10 is raised to 21 and the value 50 is cut to 21.
TEST_F(ProgressBarTest, RangeRules)
{
    struct Case {
        int min, max;
        double value;
        int wantMin, wantMax, wantValue;
    };
    // Each case applies Min, Max, value in this order to a new bar.
    const Case cases[] = {
        {0, 100, 150, 0, 100, 100}, {0, 100, -5, 0, 100, 0},     {0, 0, 0, 0, 1, 0},
        {0, -7, 1, 0, 1, 1},        {0, 100, 2.5, 0, 100, 2},    {0, 100, 3.5, 0, 100, 4},
        {-3, 100, 50, 0, 100, 50},  {100, 100, 50, 99, 100, 99}, {20, 10, 50, 20, 21, 21},
    };
    for (const Case& c : cases) {
        ProgressBar b;
        b.setMin(c.min);
        b.setMax(c.max);
        b.setValue(c.value);
        EXPECT_EQ(b.min(), c.wantMin) << c.min << " " << c.max << " " << c.value;
        EXPECT_EQ(b.max(), c.wantMax) << c.min << " " << c.max << " " << c.value;
        EXPECT_EQ(b.value(), c.wantValue) << c.min << " " << c.max << " " << c.value;
    }
    // Min set to Max gives Max - 1; moving the range drags the value along.
    ProgressBar b;
    b.setValue(80);
    b.setMax(60);
    EXPECT_EQ(b.value(), 60);
    b.setMin(60);
    EXPECT_EQ(b.min(), 59);
    EXPECT_EQ(b.value(), 60);
    b.setMax(200);
    b.setMin(70);
    EXPECT_EQ(b.value(), 70);
}

TEST(ProgressThemes, TableAndCustomTheme)
{
    const auto t1 = themeColours(1, {}, {});
    ASSERT_TRUE(t1);
    EXPECT_EQ((*t1)[ThemeColours::A], QColor(248, 246, 242));
    EXPECT_EQ((*t1)[ThemeColours::H], QColor(237, 224, 187));
    EXPECT_EQ((*t1)[ThemeColours::Border], QColor(204, 168, 62));
    const auto t8 = themeColours(8, {}, {});
    EXPECT_EQ((*t8)[ThemeColours::G], QColor(63, 112, 233));
    EXPECT_FALSE(themeColours(0, {}, {}));
    EXPECT_FALSE(themeColours(11, {}, {}));

    // Theme 10 is computed from the two colours passed in: A starts from the second and F from the
    // first. A adds 180 and stops at 255, so (250, 0, 30) becomes (255, 180, 210).
    const auto t10 = themeColours(10, QColor(0, 0, 0), QColor(0, 0, 0));
    const QColor want[] = {QColor(180, 180, 180), QColor(50, 50, 50), QColor(0, 0, 0), QColor(80, 80, 80)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*t10)[ThemeColours::A + i], want[i]);
        EXPECT_EQ((*t10)[ThemeColours::E + i], want[i]);
    }
    const auto mixed = themeColours(10, QColor(100, 200, 10), QColor(250, 0, 30));
    EXPECT_EQ((*mixed)[ThemeColours::A], QColor(255, 180, 210));
    EXPECT_EQ((*mixed)[ThemeColours::F], QColor(150, 250, 60));
    EXPECT_EQ((*mixed)[ThemeColours::Border], QColor(100, 200, 10));
    // A sum below zero loses its sign instead of stopping at 0: 10 - 25 = -15 gives 15.
    EXPECT_EQ(shade(QColor(10, 20, 30), -25), QColor(15, 5, 5));
    EXPECT_EQ(grey(QColor(1, 2, 2)), QColor(2, 2, 2));
}

TEST_F(ProgressBarTest, HorizontalBandsInTheThemeColours)
{
    bar.setTheme(7);
    bar.setValue(50);
    const ThemeColours c = *themeColours(7, {}, {});
    const QImage img = test::renderWidget(bar);
    // Filled half (x < 100) and background half, upper band 0..20, lower band 20..40.
    // Row 1 is one step of twenty from the band's top colour, the last row one step short of its bottom colour.
    EXPECT_TRUE(near(img.pixel(50, 1), c[ThemeColours::E], 5));
    EXPECT_TRUE(near(img.pixel(50, 19), c[ThemeColours::F], 5));
    EXPECT_EQ(img.pixel(50, 20), c[ThemeColours::G].rgb());
    EXPECT_TRUE(near(img.pixel(50, 39), c[ThemeColours::H], 9));
    EXPECT_TRUE(near(img.pixel(150, 1), c[ThemeColours::A], 2));
    EXPECT_TRUE(near(img.pixel(150, 39), c[ThemeColours::D], 2));
    EXPECT_EQ(img.pixel(150, 20), c[ThemeColours::C].rgb());
    // The border: top row and left column, not the last row and column.
    EXPECT_EQ(img.pixel(100, 0), c[ThemeColours::Border].rgb());
    EXPECT_EQ(img.pixel(0, 20), c[ThemeColours::Border].rgb());
    // On the right the border runs one column inside the widget, at 198 of 0..199.
    EXPECT_EQ(img.pixel(198, 20), c[ThemeColours::Border].rgb());
    EXPECT_NE(img.pixel(199, 20), c[ThemeColours::Border].rgb());
    // Rounded outline.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(199, 39)), 0);
}

// The filled part is value / Max of the width: 20 / 100 of 200 is 40 columns, so 39 is the last
// filled one. Counted from Min it would be empty.
TEST_F(ProgressBarTest, PercentageIgnoresMinAndZeroPaintsNoFill)
{
    bar.setTheme(1);
    bar.setMin(20);
    bar.setValue(20);
    const ThemeColours c = *themeColours(1, {}, {});
    QImage img = test::renderWidget(bar);
    EXPECT_EQ(img.pixel(39, 20), c[ThemeColours::G].rgb());
    EXPECT_EQ(img.pixel(40, 20), c[ThemeColours::C].rgb());

    // Min has to go down first, because a value of 0 would be raised to a Min of 20.
    bar.setMin(0);
    bar.setValue(0);
    img = test::renderWidget(bar);
    EXPECT_EQ(img.pixel(1, 20), c[ThemeColours::C].rgb());
}

// A quarter of 200 rows is 50, so row 49 is the last filled one. The bands now lie side by side,
// and column 20 begins the second.
TEST_F(ProgressBarTest, VerticalFillsFromTheTop)
{
    bar.resize(40, 200);
    bar.setOrientations(2);
    bar.setTheme(3);
    bar.setValue(25);
    const ThemeColours c = *themeColours(3, {}, {});
    const QImage img = test::renderWidget(bar);
    EXPECT_EQ(img.pixel(20, 49), c[ThemeColours::G].rgb());
    EXPECT_EQ(img.pixel(20, 50), c[ThemeColours::C].rgb());
    EXPECT_TRUE(near(img.pixel(1, 100), c[ThemeColours::A]));
}

TEST_F(ProgressBarTest, ThemeTenWithBlackCustomColours)
{
    // No custom colour is set here; the bar then looks as it does with two black ones.
    bar.setTheme(10);
    bar.setValue(50);
    const QImage img = test::renderWidget(bar);
    EXPECT_TRUE(near(img.pixel(150, 1), QColor(180, 180, 180), 8));
    EXPECT_EQ(img.pixel(150, 20), qRgb(0, 0, 0));
    EXPECT_TRUE(near(img.pixel(50, 1), QColor(180, 180, 180), 8));
    EXPECT_EQ(img.pixel(50, 20), qRgb(0, 0, 0));
}

TEST_F(ProgressBarTest, UnknownThemeKeepsTheLastColours)
{
    ProgressBar fresh;
    fresh.resize(100, 20);
    fresh.setTheme(0);
    // With no valid theme set before, the colours to keep are black.
    EXPECT_EQ(test::renderWidget(fresh).pixel(50, 10), qRgb(0, 0, 0));

    bar.setTheme(7);
    const QImage seven = test::renderWidget(bar);
    bar.setTheme(11);
    EXPECT_EQ(test::renderWidget(bar), seven);
}

// The text colours are pure red and green, so any part drawn without the change to grey would show
// up.
TEST_F(ProgressBarTest, DisabledBarIsAllGrey)
{
    bar.setTheme(8);
    bar.setTextStyle(2);
    bar.setTextEffect(5);
    bar.setTextForeColor(QColor(255, 0, 0));
    bar.setTextEffectColor(QColor(0, 255, 0));
    bar.setEnabled(false);
    const QImage img = test::renderWidget(bar);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
        }
}

TEST_F(ProgressBarTest, TextStylesAndEffects)
{
    // One of three is a percentage without end, shown with fifteen significant digits. Styles 0
    // and 4 show nothing.
    bar.setMax(3);
    bar.setValue(1);
    bar.setText(QStringLiteral("导入"));
    const struct {
        int style;
        QString want;
    } cases[] = {
        {1, "1"}, {2, "33.3333333333333%"}, {3, QStringLiteral("导入")}, {0, ""}, {4, ""},
    };
    for (const auto& c : cases) {
        bar.setTextStyle(c.style);
        EXPECT_EQ(bar.shownText(), c.want) << c.style;
    }
    EXPECT_EQ(progressText(2, 50, 50.0, {}), "50%");

    // Effect 0 draws no text at all, as if there were none.
    bar.setTextStyle(3);
    bar.setTextForeColor(QColor(255, 0, 0));
    bar.setTextEffect(0);
    const QImage none = test::renderWidget(bar);
    bar.setTextStyle(0);
    EXPECT_EQ(test::renderWidget(bar), none);
    bar.setTextStyle(3);
    for (int effect = 1; effect <= 5; ++effect) {
        bar.setTextEffect(effect);
        EXPECT_NE(test::renderWidget(bar), none) << effect;
    }
}

// Alignments run down each column, then on to the next column. The centre is half the bar less
// half the text less 1: 100 - 15 - 1 = 84 and 20 - 6 - 1 = 13. Numbers outside 1..9 give the
// origin.
TEST(ProgressTextPosition, NineAlignments)
{
    const int w = 200, h = 40, tw = 30, th = 12;
    const struct {
        int alignment;
        QPoint want;
    } cases[] = {
        {1, {1, 0}},   {2, {1, 13}},   {3, {1, 27}},   {4, {84, 0}}, {5, {84, 13}}, {6, {84, 27}},
        {7, {167, 0}}, {8, {167, 13}}, {9, {167, 27}}, {0, {0, 0}},  {10, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progressTextPosition(c.alignment, w, h, tw, th), c.want) << c.alignment;
    // Halves are rounded to the even pixel: 201 / 2 - 30 / 2 - 1 = 84.5.
    EXPECT_EQ(progressTextPosition(5, 201, 40, 30, 12).x(), 84);
}

TEST(ProgressBarProperties, DefaultsReadOrderAndWrittenKeys)
{
    ProgressBar fresh;
    EXPECT_EQ(fresh.textStyle(), 3);
    EXPECT_EQ(fresh.textEffect(), 5);
    EXPECT_EQ(fresh.textEffectColor(), QColor(255, 255, 255));
    EXPECT_EQ(fresh.value(), 50);

    // Reading an empty bag does not keep a new bar's values: style goes from 3 to 1, effect from 5
    // to 1, and the text becomes the object name.
    ProgressBar bar;
    bar.setObjectName("ProgressBar1");
    bar.readProperties(PropertyBag());
    EXPECT_EQ(bar.text(), QStringLiteral("ProgressBar1"));
    EXPECT_EQ(bar.textStyle(), 1);
    EXPECT_EQ(bar.textEffect(), 1);
    EXPECT_EQ(bar.textEffectColor(), QColor(200, 200, 200));
    EXPECT_TRUE(bar.isEnabled());
    PropertyBag defaults;
    bar.setText(QString());
    bar.writeProperties(defaults);
    EXPECT_EQ(defaults.keys(), QStringList());

    PropertyBag stored;
    stored.write("max", 50);
    stored.write("min", 10);
    stored.write("value", 30);
    // A value that is no number leaves the theme at 6.
    stored.write("Theme", QStringLiteral("not a number"));
    stored.write("TextEffect", 4);
    stored.write("Text", QStringLiteral("导出"));
    bar.setTheme(6);
    bar.readProperties(stored);
    EXPECT_EQ(bar.max(), 50);
    EXPECT_EQ(bar.min(), 10);
    EXPECT_EQ(bar.value(), 30);
    EXPECT_EQ(bar.theme(), 6);
    EXPECT_EQ(bar.textEffect(), 4);
    EXPECT_EQ(bar.text(), QStringLiteral("导出"));

    PropertyBag saved;
    bar.writeProperties(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"Max", "Min", "Value", "Theme", "Text", "TextEffect"}));
}

}  // namespace
}  // namespace bexil::ui
