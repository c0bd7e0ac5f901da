/*
 * Draws a progress bar and keeps its settings. The setters store a value and ask for a repaint;
 * paintEvent() then looks up the theme colours and paints the bands, the border and the text, each
 * over the one before. setMax(), setMin() and setValue() together hold 0 <= Min <= Value <= Max
 * with Min < Max, so percentage() can divide by Max. readProperties() goes through the same
 * setters, so stored values meet the same limits.
 */
#include "ui/progress_bar.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

#include "ui/gradients.h"
#include "ui/progress_text.h"
#include "ui/property_bag.h"
#include "ui/regions.h"

namespace bexil::ui {
namespace {

// Second tone of text effects 2 and 3. Its three parts are equal, so a disabled bar can use it
// without calling grey().
const QColor kEffectGrey(128, 128, 128);

// Reads an integer key; a value that is not a number leaves the property as it was.
template <typename Set> void readInt(const PropertyBag& bag, const QString& key, int defaultValue, Set set)
{
    // A missing key yields defaultValue, which is then set: the property is reset, not kept.
    bool ok = false;
    const int v = bag.read(key, defaultValue).toInt(&ok);
    if (ok)
        set(v);
}

// The validity check matters for text: a string that names no colour gives an invalid QColor, and
// the property then keeps its old colour.
template <typename Set> void readColour(const PropertyBag& bag, const QString& key, const QColor& defaultValue, Set set)
{
    const QVariant v = bag.read(key, defaultValue);
    if (v.canConvert<QColor>() && v.value<QColor>().isValid())
        set(v.value<QColor>());
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent)
{
    // A default-constructed QColor is invalid, so black stands in until paintEvent() finds a valid
    // theme.
    colours_.colours.fill(QColor(0, 0, 0));
    // Qt no longer erases the background before painting, so paintEvent() has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// update() only queues a paint event, so a run of setter calls normally ends in a single repaint.
void ProgressBar::redraw() { update(); }

// Lifts max above 0 and then above min_, and pulls the value down if it no longer fits. With min_
// at 20, setMax(0) becomes 1 and then 21.
void ProgressBar::setMax(int max)
{
    if (max <= 0)
        max = 1;
    if (max <= min_)
        max = min_ + 1;
    max_ = max;
    if (value_ > max_)
        value_ = max_;
    redraw();
}

// Keeps min below max_ and not negative, then lifts the value to it. With max_ at 100 and the
// value at 50, setMin(150) stores 99 and the value becomes 99. As max_ is at least 1, max_ - 1 is
// never negative.
void ProgressBar::setMin(int min)
{
    if (min >= max_)
        min = max_ - 1;
    if (min < 0)
        min = 0;
    min_ = min;
    if (value_ < min_)
        value_ = min_;
    redraw();
}

// NaN fails every comparison, so qBound() could not limit it; it becomes Min instead. Infinity
// ends at Max. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
void ProgressBar::setValue(double value)
{
    // Within the range first, so that no value is too large for an integer.
    const double limited = std::isnan(value) ? min_ : qBound(double(min_), value, double(max_));
    value_ = qBound(min_, static_cast<int>(std::lrint(limited)), max_);
    redraw();
}

void ProgressBar::setRoundedValue(int pixels)
{
    rounded_ = pixels;
    // The mask clips the widget to the rounded shape and depends on both radius and size, so
    // resizeEvent() builds it again.
    setMask(roundRectRegion(width(), height(), rounded_, rounded_));
    redraw();
}

void ProgressBar::setTheme(int theme)
{
    theme_ = theme;
    redraw();
}

void ProgressBar::setTextStyle(int style)
{
    textStyle_ = style;
    redraw();
}

void ProgressBar::setOrientations(int orientation)
{
    orientation_ = orientation;
    redraw();
}

void ProgressBar::setTextAlignment(int alignment)
{
    alignment_ = alignment;
    redraw();
}

void ProgressBar::setText(const QString& text)
{
    text_ = text;
    redraw();
}

void ProgressBar::setTextEffectColor(const QColor& colour)
{
    effectColour_ = colour;
    redraw();
}

void ProgressBar::setTextEffect(int effect)
{
    effect_ = effect;
    redraw();
}

void ProgressBar::setTextForeColor(const QColor& colour)
{
    foreColour_ = colour;
    redraw();
}

void ProgressBar::setTextFont(const QFont& font)
{
    setFont(font);
    redraw();
}

void ProgressBar::setPBSCustomeColor1(const QColor& colour)
{
    custom1_ = colour;
    redraw();
}

void ProgressBar::setPBSCustomeColor2(const QColor& colour)
{
    custom2_ = colour;
    redraw();
}

QString ProgressBar::shownText() const { return progressText(textStyle_, value_, percentage(), text_); }

// The font the bar would have without one of its own. It is the stored default, so a bar that
// follows its parent writes no font.
QFont ProgressBar::inheritedFont() const { return parentWidget() ? parentWidget()->font() : QApplication::font(); }

// Max, Min and Value must be read in this order, because each setter limits its argument by the
// fields already set. With a stored Min of 150 and Max of 200, reading Min first on a new bar
// would cut it to 99. The defaults are those of the stored design, not of the constructor: an
// empty bag gives text style 1, while a new bar has 3.
void ProgressBar::readProperties(const PropertyBag& bag)
{
    readInt(bag, QStringLiteral("Max"), 100, [this](int v) { setMax(v); });
    readInt(bag, QStringLiteral("Min"), 0, [this](int v) { setMin(v); });
    readInt(bag, QStringLiteral("Value"), 50, [this](int v) { setValue(v); });
    readInt(bag, QStringLiteral("RoundedValue"), 5, [this](int v) { setRoundedValue(v); });
    const QVariant enabled = bag.read(QStringLiteral("Enabled"), true);
    if (enabled.canConvert<bool>())
        setEnabled(enabled.toBool());
    readInt(bag, QStringLiteral("Theme"), 1, [this](int v) { setTheme(v); });
    readInt(bag, QStringLiteral("TextStyle"), 1, [this](int v) { setTextStyle(v); });
    readInt(bag, QStringLiteral("Orientations"), 1, [this](int v) { setOrientations(v); });
    setText(bag.read(QStringLiteral("Text"), objectName()).toString());
    readColour(bag, QStringLiteral("TextEffectColor"), QColor(200, 200, 200),
               [this](const QColor& c) { setTextEffectColor(c); });
    readInt(bag, QStringLiteral("TextEffect"), 1, [this](int v) { setTextEffect(v); });
    readInt(bag, QStringLiteral("TextAlignment"), 5, [this](int v) { setTextAlignment(v); });
    const QVariant textFont = bag.read(QStringLiteral("TextFont"), inheritedFont());
    if (textFont.canConvert<QFont>())
        setTextFont(textFont.value<QFont>());
    readColour(bag, QStringLiteral("TextForeColor"), QColor(0, 0, 0), [this](const QColor& c) { setTextForeColor(c); });
    readColour(bag, QStringLiteral("PBSCustomeColor2"), QColor(0, 0, 0),
               [this](const QColor& c) { setPBSCustomeColor2(c); });
    readColour(bag, QStringLiteral("PBSCustomeColor1"), QColor(0, 0, 0),
               [this](const QColor& c) { setPBSCustomeColor1(c); });
}

// A value equal to its default is left out of the bag, so each default here must agree with the
// one in readProperties(); otherwise the property would change when saved and loaded again. Text
// is the exception: an empty text is left out and loads as the object name.
void ProgressBar::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Orientations"), orientation_, 1);
    bag.write(QStringLiteral("Max"), max_, 100);
    bag.write(QStringLiteral("Min"), min_, 0);
    bag.write(QStringLiteral("Value"), value_, 50);
    bag.write(QStringLiteral("RoundedValue"), rounded_, 5);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("Theme"), theme_, 1);
    bag.write(QStringLiteral("TextStyle"), textStyle_, 1);
    bag.write(QStringLiteral("TextFont"), font(), inheritedFont());
    bag.write(QStringLiteral("TextForeColor"), foreColour_, QColor(0, 0, 0));
    bag.write(QStringLiteral("TextAlignment"), alignment_, 5);
    bag.write(QStringLiteral("Text"), text_, QString());
    bag.write(QStringLiteral("TextEffectColor"), effectColour_, QColor(200, 200, 200));
    bag.write(QStringLiteral("TextEffect"), effect_, 1);
    bag.write(QStringLiteral("PBSCustomeColor2"), custom2_, QColor(0, 0, 0));
    bag.write(QStringLiteral("PBSCustomeColor1"), custom1_, QColor(0, 0, 0));
}

void ProgressBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    setMask(roundRectRegion(width(), height(), rounded_, rounded_));
}

void ProgressBar::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Both changes can reach the widget through QWidget itself or from its parent, without passing
    // a setter of this class.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        redraw();
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    // An unknown theme number returns nothing, and the colours of the last valid theme stay in
    // use.
    if (const auto table = themeColours(theme_, custom1_, custom2_))
        colours_ = *table;
    // Greying works on a copy, so colours_ keeps the real colours for when the bar is enabled
    // again.
    ThemeColours c = colours_;
    if (!isEnabled())
        for (QColor& colour : c.colours)
            colour = grey(colour);

    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    paintBands(p, c);
    p.setPen(c[ThemeColours::Border]);
    p.setBrush(Qt::NoBrush);
    // rounded_ is the full width of the corner ellipse in roundRectRegion(), whereas
    // drawRoundedRect() takes a radius, hence the half.
    p.drawRoundedRect(QRect(0, 0, width() - 2, height() - 2), rounded_ / 2.0, rounded_ / 2.0);
    paintText(p);
}

void ProgressBar::paintBands(QPainter& p, const ThemeColours& c) const
{
    using T = ThemeColours;
    const int w = width();
    const int h = height();
    const double p100 = percentage() / 100.0;
    if (orientation_ == 1) {
        const int half = static_cast<int>(std::lrint(h / 2.0));
        const int l = static_cast<int>(std::lrint(w * p100));
        GradientTwoColour(p, GradientTopToBottom, c[T::A], c[T::B], 0, 0, w, half);
        GradientTwoColour(p, GradientTopToBottom, c[T::C], c[T::D], 0, half, w, h);
        if (value_ > 0) {
            GradientTwoColour(p, GradientTopToBottom, c[T::E], c[T::F], 0, 0, l, half);
            GradientTwoColour(p, GradientTopToBottom, c[T::G], c[T::H], 0, half, l, h);
        }
    } else if (orientation_ == 2) {
        const int half = static_cast<int>(std::lrint(w / 2.0));
        const int l = static_cast<int>(std::lrint(h * p100));
        GradientTwoColour(p, GradientLeftToRight, c[T::A], c[T::B], 0, 0, half, h);
        GradientTwoColour(p, GradientLeftToRight, c[T::C], c[T::D], half, 0, w, h);
        if (value_ > 0) {
            GradientTwoColour(p, GradientLeftToRight, c[T::E], c[T::F], 0, 0, half, l);
            GradientTwoColour(p, GradientLeftToRight, c[T::G], c[T::H], half, 0, w, l);
        }
    }
}

// Draws the text once or more in the effect colours, shifted by a pixel, and last in the text
// colour at its true place, so that the readable copy lies on top.
void ProgressBar::paintText(QPainter& p) const
{
    if (effect_ < 1 || effect_ > 5)
        return;
    const QString text = shownText();
    if (text.isEmpty())
        return;
    QColor fore = foreColour_;
    QColor effect = effectColour_;
    if (!isEnabled()) {
        fore = grey(fore);
        effect = grey(effect);
    }
    // Measured with the same font that is set on the painter below; a different one would put the
    // text off its alignment.
    const QFontMetrics fm(font());
    const QPoint at = progressTextPosition(alignment_, width(), height(), fm.horizontalAdvance(text), fm.height());
    p.setFont(font());
    // progressTextPosition() gives the top-left corner but drawText() expects the baseline, so the
    // ascent is added.
    const auto draw = [&](int dx, int dy, const QColor& colour) {
        p.setPen(colour);
        p.drawText(at.x() + dx, at.y() + dy + fm.ascent(), text);
    };
    switch (effect_) {
    case 2:
        draw(-1, -1, effect);
        draw(1, 1, kEffectGrey);
        break;
    case 3:
        draw(1, 1, effect);
        draw(-1, 0, kEffectGrey);
        break;
    // One copy towards each side leaves a one-pixel rim around the final text.
    case 4:
        draw(1, 0, effect);
        draw(-1, 0, effect);
        draw(0, -1, effect);
        draw(0, 1, effect);
        break;
    case 5: draw(1, 1, effect); break;
    default: break;
    }
    draw(0, 0, fore);
}

}  // namespace bexil::ui
