#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace bexil::ui {

class PropertyBag;

// The push button of every window: a skin picture per state stretched with fixed
// corners, the caption and an optional icon over it.
class XPButton : public QWidget {
    Q_OBJECT
public:
    // Drawing states of PrintB.
    enum State { Disabled = 0, Normal = 1, Hover = 2, Pressed = 3 };
    // Where the icon goes beside a caption.
    enum IconPlace { IconLeft = 0, IconAbove = 1 };

    explicit XPButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    // Style: 0 icon left of the caption, 1 icon above it, any other value draws neither.
    void setButtonStyle(int style);
    int buttonStyle() const { return style_; }
    void setForeColor(const QColor& colour);
    QColor foreColor() const { return foreColor_; }
    // A yellow tooltip with black text; an empty text shows none.
    void setMyToolTip(const QString& text);
    QString myToolTip() const { return myToolTip_; }

    // Draws the button for a state: 1 normal (or disabled when the button is), 2 hover, 3 pressed, 0 disabled.
    void PrintB(int state);
    // The state last drawn.
    int shownState() const { return shown_; }

    // The stored design: Style, Picture, Caption, Font, ForeColor, MyToolTip, Enabled.
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

signals:
    void Click();
    // Button and modifiers as Qt gives them; x and y in twips relative to the button.
    void MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void drawSkin(QPainter& p) const;
    void drawCaption(QPainter& p) const;
    QFont inheritedFont() const;

    QString caption_;
    QPixmap picture_;
    int style_ = IconLeft;
    QColor foreColor_;
    QString myToolTip_;
    int shown_ = Normal;
    bool hover_ = false;
    bool leftPress_ = false;
};

}  // namespace bexil::ui
