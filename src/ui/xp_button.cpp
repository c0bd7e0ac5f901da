/*
 * A push button that paints itself from a skin picture. Event handlers and setters choose a state
 * through PrintB, which stores it and schedules a repaint; paintEvent later draws the skin for
 * that state and the icon and caption over it. The mouse handlers for press, move and release
 * first emit the raw event in twips and then change the picture. Click comes from a left press
 * released inside, from Return or Enter, or from assistive technology. The design can be read from
 * a property bag and written back with matching keys.
 */
#include "ui/xp_button.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/accessible_name.h"
#include "ui/fonts.h"
#include "ui/property_bag.h"
#include "ui/skin_art.h"

namespace bexil::ui {
namespace {

constexpr int kBorder = 3;  // the skins' fixed border, pixels
constexpr int kSkinWidth = 18;
constexpr int kSkinHeight = 21;

// What assistive technology sees of the button: a push button, named by its caption,
// whose press action clicks it.
class XPButtonAccessible : public QAccessibleWidget {
public:
    explicit XPButtonAccessible(XPButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        // The cast holds because the factory below creates this interface for an XPButton only.
        auto* button = static_cast<XPButton*>(widget());
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued: a command that opens a modal window must not hold up the caller.
        if (button->isEnabled())
            QMetaObject::invokeMethod(button, &XPButton::Click, Qt::QueuedConnection);
    }
};

QAccessibleInterface* accessibleXPButton(const QString&, QObject* object)
{
    auto* button = qobject_cast<XPButton*>(object);
    // A null result tells Qt that this factory does not serve the object.
    return button ? new XPButtonAccessible(button) : nullptr;
}

}  // namespace

XPButton::XPButton(QWidget* parent) : QWidget(parent)
{
    // The static initialiser runs once, at the first button, so the factory is not installed again
    // for later ones.
    static const bool accessible = (QAccessible::installFactory(accessibleXPButton), true);
    (void)accessible;
    foreColor_ = palette().color(QPalette::ButtonText);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that paintEvent fills the whole widget, as its fillRect does; without that fill,
    // old pixels could show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tooltips of at most 80 pixels' width, yellow with black text.
    setStyleSheet(QStringLiteral(
        "QToolTip { color: black; background-color: #FFFF00; border: 1px solid black; max-width: 80px; }"));
    PrintB(Normal);
}

void XPButton::setCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(accessibleNameOf(caption));
    PrintB(Normal);
}

void XPButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    PrintB(Normal);
}

void XPButton::setButtonStyle(int style)
{
    style_ = style;
    PrintB(Normal);
}

void XPButton::setForeColor(const QColor& colour)
{
    foreColor_ = colour;
    PrintB(Normal);
}

void XPButton::setMyToolTip(const QString& text)
{
    // The plain text is kept for myToolTip() and writeProperties; only the copy given to Qt is
    // escaped and wrapped in markup.
    myToolTip_ = text;
    // As rich text the tip wraps within its maximum width.
    setToolTip(text.isEmpty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped()));
}

void XPButton::PrintB(int state)
{
    // Callers can pass Normal without checking whether the button is enabled; Hover and Pressed
    // are stored as given.
    shown_ = state == Normal && !isEnabled() ? Disabled : state;
    update();
}

// Serves as the default for the stored font in both reading and writing, so the two stay in step.
QFont XPButton::inheritedFont() const { return parentWidget() ? parentWidget()->font() : QApplication::font(); }

// The defaults for Style, Caption, Font, ForeColor and MyToolTip are the ones writeProperties
// passes, so a change to one must be made in both. A bag without Enabled gives a disabled button.
void XPButton::readProperties(const PropertyBag& bag)
{
    style_ = bag.read(QStringLiteral("Style"), 0).toInt();
    picture_ = bag.read(QStringLiteral("Picture")).value<QPixmap>();
    caption_ = bag.read(QStringLiteral("Caption"), QStringLiteral("0")).toString();
    setAccessibleName(accessibleNameOf(caption_));
    setFont(bag.read(QStringLiteral("Font"), inheritedFont()).value<QFont>());
    foreColor_ =
        bag.read(QStringLiteral("ForeColor"), QApplication::palette().color(QPalette::ButtonText)).value<QColor>();
    setMyToolTip(bag.read(QStringLiteral("MyToolTip"), QString()).toString());
    setEnabled(bag.read(QStringLiteral("Enabled"), false).toBool());
    // Comes after setEnabled so that PrintB chooses between the normal and the disabled skin by
    // the value just read.
    PrintB(Normal);
}

void XPButton::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Style"), style_, 0);
    // Removing the key keeps a picture written earlier into the same bag from outliving its
    // removal from the button.
    if (picture_.isNull())
        bag.remove(QStringLiteral("Picture"));
    else
        bag.write(QStringLiteral("Picture"), picture_);
    bag.write(QStringLiteral("Caption"), caption_, QStringLiteral("0"));
    bag.write(QStringLiteral("Font"), font(), inheritedFont());
    bag.write(QStringLiteral("ForeColor"), foreColor_, QApplication::palette().color(QPalette::ButtonText));
    bag.write(QStringLiteral("MyToolTip"), myToolTip_, QString());
    bag.write(QStringLiteral("Enabled"), isEnabled());
}

void XPButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    drawSkin(p);
    drawCaption(p);
}

void XPButton::drawSkin(QPainter& p) const
{
    // The values of State are also the skin numbers, so the two must keep the same order.
    const QImage& skin = buttonSkin(shown_);
    const int w = width();
    const int h = height();
    const int b = kBorder;
    // Between the borders the skin has a middle of 12 x 15 pixels. On a button of 100 x 30 it is
    // stretched to 94 x 24, while the corners keep their 3 x 3 pixels.
    const int sw = kSkinWidth - 2 * b;
    const int sh = kSkinHeight - 2 * b;
    const struct {
        QRect target, source;
    } pieces[] = {
        {{0, 0, b, b}, {0, 0, b, b}},                    // top left corner
        {{w - b, 0, b, b}, {b + sw, 0, b, b}},           // top right corner
        {{w - b, h - b, b, b}, {b + sw, b + sh, b, b}},  // bottom right corner
        {{0, h - b, b, b}, {0, b + sh, b, b}},           // bottom left corner
        {{b, 0, w - 2 * b, b}, {b, 0, sw, b}},           // top edge
        {{w - b, b, b, h - 2 * b}, {b + sw, b, b, sh}},  // right edge
        {{0, b, b, h - 2 * b}, {0, b, b, sh}},           // left edge
        {{b, h - b, w - 2 * b, b}, {b, b + sh, sw, b}},  // bottom edge
        {{b, b, w - 2 * b, h - 2 * b}, {b, b, sw, sh}},  // centre
    };
    // A button no more than 6 pixels wide or high has no room between its borders; the pieces that
    // would be empty or negative in size are skipped.
    for (const auto& piece : pieces)
        if (piece.target.width() > 0 && piece.target.height() > 0)
            p.drawImage(piece.target, skin, piece.source);
}

void XPButton::drawCaption(QPainter& p) const
{
    const int w = width();
    const int h = height();
    const bool hasIcon = !picture_.isNull();
    // With no caption the icon is centred, whatever the style.
    if (caption_.isEmpty()) {
        if (hasIcon)
            p.drawPixmap((w - picture_.width()) / 2, (h - picture_.height()) / 2, picture_);
        return;
    }
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(caption_);
    const int th = fm.height();
    QPoint text((w - tw) / 2, (h - th) / 2);
    if (hasIcon) {
        const int pw = picture_.width();
        const int ph = picture_.height();
        if (style_ == IconLeft) {
            // The free width is split into three near-equal gaps: before the icon, between icon
            // and caption, and after the caption. With w 100, an icon of 16 and a caption of 40, g
            // is 44, the icon goes to 14 and the caption to 16 + 29 = 45.
            const int g = w - pw - tw;
            p.drawPixmap(g / 3, (h - ph) / 2, picture_);
            text = QPoint(pw + 2 * g / 3, (h - th) / 2);
        } else if (style_ == IconAbove) {
            // The same split into thirds, applied to the height.
            const int g = h - ph - th;
            p.drawPixmap((w - pw) / 2, g / 3, picture_);
            text = QPoint((w - tw) / 2, ph + 2 * g / 3);
        } else {
            return;
        }
    }
    p.setFont(font());
    p.setPen(foreColor_);
    // drawText takes the baseline, so the ascent is added to the top of the line.
    p.drawText(text.x(), text.y() + fm.ascent(), caption_);
}

void XPButton::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit MouseDown(e->button(), e->modifiers(), pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
    // The latest press decides: pressing another button while the left one is held clears this,
    // and the left release is then no click.
    leftPress_ = e->button() == Qt::LeftButton;
    if (leftPress_)
        PrintB(Pressed);
}

void XPButton::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit MouseMove(e->buttons(), e->modifiers(), pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
    const bool inside = pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
    if (inside) {
        // Once hover_ is set, moves inside leave the picture alone, so a pressed button stays
        // drawn as pressed.
        if (!hover_) {
            PrintB(Hover);
            hover_ = true;
        }
    } else {
        // Reached while a button is held, since Qt then keeps sending moves from outside to the
        // widget that was pressed.
        PrintB(Normal);
        hover_ = false;
    }
}

void XPButton::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // The move that leaves the button: back to the normal picture at once.
    if (hover_) {
        PrintB(Normal);
        hover_ = false;
    }
}

void XPButton::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit MouseUp(e->button(), e->modifiers(), pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
    // With hover_ cleared, the next move inside puts the hover picture up again. The state is
    // reset before Click is emitted, so the button does not stay drawn as pressed while a slot
    // runs a modal window.
    hover_ = false;
    PrintB(Normal);
    if (e->button() == Qt::LeftButton && rect().contains(pos) && leftPress_)
        emit Click();
}

// The second press of a double-click: its release is no click.
void XPButton::mouseDoubleClickEvent(QMouseEvent*) { leftPress_ = false; }

void XPButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Returning without the base call leaves the event accepted, so the key does not travel on
        // to the parent window as well.
        emit Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void XPButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Serves both directions: PrintB turns Normal into Disabled when the button has just been
    // disabled.
    if (e->type() == QEvent::EnabledChange)
        PrintB(Normal);
}

void XPButton::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PrintB(Normal);
}

}  // namespace bexil::ui
