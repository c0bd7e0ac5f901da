/*
 * Draws the label image and the field boxes of the layout view, and turns mouse and key input into
 * calls on that view. The widgets do not change the layout themselves: a box asks the view to move
 * or resize it, and place() gives it the resulting rectangle. Positions are kept in twips and
 * converted with the view's pixelsPerTwip. The canvas has a one-pixel frame, which accounts for
 * the offsets of 1 in drawing and in pointer positions.
 */
#include "labels_ui/layout_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "labels/layout_edit.h"
#include "labels_ui/layout_view.h"

namespace bexil::labels {
namespace {

// How near (pixels) the pointer must be to a box's right edge to set its width.
constexpr int kEdgeGrip = 5;

QString millimetres(int twips) { return QString::number(twips / kTwipsPerMm, 'f', 1); }

}  // namespace

LayoutCanvas::LayoutCanvas(LayoutView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    // Without tracking, Qt sends move events only while a button is down, and the pointer position
    // would not be followed.
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("标签"));
}

void LayoutCanvas::show(const QImage& label, QSize paperPixels, QRect printablePixels)
{
    label_ = label;
    printable_ = printablePixels;
    // One pixel more on each side, for the frame drawn around the paper.
    setFixedSize(paperPixels + QSize(2, 2));
    update();
}

void LayoutCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(QPoint(1, 1), label_);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (printable_.isValid()) {
        p.setPen(QPen(QColor(200, 80, 0), 1, Qt::DashLine));
        // drawRect with a one-pixel pen reaches one pixel beyond the width and height, hence the
        // -1.
        p.drawRect(printable_.translated(1, 1).adjusted(0, 0, -1, -1));
    }
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event)
{
    view_.showPointer((event->position() - QPointF(1, 1)) / view_.pixelsPerTwip());
}

FieldBoxWidget::FieldBoxWidget(LayoutView& view, const QString& field, QWidget* parent)
    : QWidget(parent), view_(view), field_(field)
{
    setObjectName(field);
    setAccessibleName(field);
    // Lets a box take the focus by Tab as well as by click, which the arrow keys depend on.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void FieldBoxWidget::place(QRect twips, bool selected)
{
    // The unrounded twips are kept beside the pixel geometry, so moves start from them and pixel
    // rounding does not add up.
    twips_ = twips;
    selected_ = selected;
    const double s = view_.pixelsPerTwip();
    // At 0.1 pixels per twip a left of 567 lands at 56 + 1 = 57. At least 3 pixels each way keep a
    // tiny box visible and within reach of the mouse.
    setGeometry(QRect(QPoint(int(twips.left() * s) + 1, int(twips.top() * s) + 1),
                      QSize(std::max(3, int(twips.width() * s)), std::max(3, int(twips.height() * s)))));
    setAccessibleDescription(QString("左%1毫米 上%2毫米 宽%3毫米 高%4毫米")
                                 .arg(millimetres(twips.left()), millimetres(twips.top()), millimetres(twips.width()),
                                      millimetres(twips.height())));
    update();
}

void FieldBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (selected_) {
        p.setPen(QPen(QColor(0, 90, 200), 2));
        p.drawRect(r.adjusted(1, 1, 0, 0));
        p.fillRect(QRect(r.right() - 2, r.center().y() - 4, 3, 9), QColor(0, 90, 200));
    } else {
        p.setPen(QPen(QColor(0, 140, 60), 1, Qt::DotLine));
        p.drawRect(r);
    }
}

// On a box 40 pixels wide the grip begins at x = 35.
bool FieldBoxWidget::onRightEdge(QPoint at) const { return at.x() >= width() - kEdgeGrip; }

void FieldBoxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    view_.selectField(field_);
    setFocus(Qt::MouseFocusReason);
    drag_ = onRightEdge(event->position().toPoint()) ? Drag::Width : Drag::Move;
    // Global coordinates, because the widget moves under the pointer during a drag and local ones
    // would shift with it.
    pressedAt_ = event->globalPosition();
    pressedBox_ = twips_;
    view_.beginGesture();
}

void FieldBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    view_.showPointer(QPointF(twips_.topLeft()) + event->position() / view_.pixelsPerTwip());
    if (drag_ == Drag::None) {
        setCursor(onRightEdge(event->position().toPoint()) ? Qt::SizeHorCursor : Qt::SizeAllCursor);
        return;
    }
    // Measured from the press, not from the previous event, and applied to the box as it was then.
    // Snapping therefore cannot build up an error along the way.
    const QPointF moved = (event->globalPosition() - pressedAt_) / view_.pixelsPerTwip();
    // Holding Alt turns snapping off while moving.
    const bool snap = !(event->modifiers() & Qt::AltModifier);
    if (drag_ == Drag::Move)
        view_.moveBox(field_, pressedBox_.translated(moved.toPoint()), snap);
    else
        view_.resizeBox(field_, pressedBox_.width() + int(moved.x()));
}

void FieldBoxWidget::mouseReleaseEvent(QMouseEvent*)
{
    // A release without a drag, as after a right click, must not end a gesture that was never
    // begun.
    if (drag_ == Drag::None)
        return;
    drag_ = Drag::None;
    view_.endGesture();
}

void FieldBoxWidget::keyPressEvent(QKeyEvent* event)
{
    // With Shift a step is a millimetre rounded to whole twips, 57; otherwise it is the view's dot
    // size.
    const int step = event->modifiers() & Qt::ShiftModifier ? int(std::lround(kTwipsPerMm)) : view_.dotTwips();
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left: by = QPoint(-step, 0); break;
    case Qt::Key_Right: by = QPoint(step, 0); break;
    case Qt::Key_Up: by = QPoint(0, -step); break;
    case Qt::Key_Down: by = QPoint(0, step); break;
    // Other keys go to the base class, which ignores them so that they can reach the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    // Key moves pass false for snapping, as it could pull a small step back to where it started.
    view_.moveBox(field_, twips_.translated(by), false);
}

void FieldBoxWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Reaching a box by Tab selects it in the view, just as a click does.
    view_.selectField(field_);
}

}  // namespace bexil::labels
