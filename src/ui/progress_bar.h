#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "ui/progress_themes.h"

namespace bexil::ui {

class PropertyBag;

// A self-drawn progress bar: rounded outline, background and filled part each painted
// as two gradient bands in the colours of a theme, a rounded border and a text.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // Range and value: the value stays within Min..Max, Max > Min >= 0 and Max >= 1.
    void setMax(int max);
    int max() const { return max_; }
    void setMin(int min);
    int min() const { return min_; }
    // Rounded to the nearest whole number, halves to even.
    void setValue(double value);
    int value() const { return value_; }
    // 100 x value / Max; Min plays no part.
    double percentage() const { return 100.0 * value_ / max_; }

    void setRoundedValue(int pixels);
    int roundedValue() const { return rounded_; }
    // 1 to 10; 10 is made of the two custom colours.
    void setTheme(int theme);
    int theme() const { return theme_; }
    // 1 the value, 2 the percentage, 3 Text, other values no text.
    void setTextStyle(int style);
    int textStyle() const { return textStyle_; }
    // 1 horizontal (fills from the left), 2 vertical (fills from the top).
    void setOrientations(int orientation);
    int orientations() const { return orientation_; }
    // 1 to 9: top/middle/bottom left, centre, right.
    void setTextAlignment(int alignment);
    int textAlignment() const { return alignment_; }
    void setText(const QString& text);
    QString text() const { return text_; }
    void setTextEffectColor(const QColor& colour);
    QColor textEffectColor() const { return effectColour_; }
    // 1 none, 2 raised, 3 sunken, 4 outline, 5 shadow; other values draw no text at all.
    void setTextEffect(int effect);
    int textEffect() const { return effect_; }
    void setTextForeColor(const QColor& colour);
    QColor textForeColor() const { return foreColour_; }
    void setTextFont(const QFont& font);
    QFont textFont() const { return font(); }
    // Theme 10: the fill colour and the background colour.
    void setPBSCustomeColor1(const QColor& colour);
    QColor pbsCustomeColor1() const { return custom1_; }
    void setPBSCustomeColor2(const QColor& colour);
    QColor pbsCustomeColor2() const { return custom2_; }

    // The text the bar shows now.
    QString shownText() const;

    // The stored design; Text falls back to the control's name when missing.
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void redraw();
    void paintBands(QPainter& p, const ThemeColours& c) const;
    void paintText(QPainter& p) const;
    QFont inheritedFont() const;

    int max_ = 100;
    int min_ = 0;
    int value_ = 50;
    int rounded_ = 5;
    int theme_ = 1;
    int textStyle_ = 3;
    int orientation_ = 1;
    int alignment_ = 5;
    QString text_;
    QColor effectColour_{255, 255, 255};
    int effect_ = 5;
    QColor foreColour_{0, 0, 0};
    QColor custom1_{0, 0, 0};
    QColor custom2_{0, 0, 0};
    // The colours of the last valid theme; black before the first.
    mutable ThemeColours colours_{};
};

}  // namespace bexil::ui
