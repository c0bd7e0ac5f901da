/*
 * Draws a frameless dialog's frame into an image held in frame_, which paintEvent then only copies
 * to the screen. A resize or a change of window state runs resizeStep, which places the two title
 * images, redraws that image and renews the mask; a new caption or font redraws the image alone,
 * since the outline depends on the size only. Mouse presses on the free surface drag the window,
 * and mouse moves over it also take the hover pictures off the title images.
 */
#include "ui/skinned_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "ui/regions.h"
#include "ui/skin_art.h"
#include "ui/title_image.h"

namespace bexil::ui {
namespace {

// One piece of the skin stretched onto the frame: target rectangle, then source rectangle.
struct Piece {
    QRect target;
    QRect source;
};

}  // namespace

SkinnedWindow::SkinnedWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without tracking, moves with no button held would not reach mouseMoveEvent, and a hover
    // picture would stay up after the pointer left a title image.
    setMouseTracking(true);

    immin_ = new TitleImage(titleButtonPicture(TitleButton::Minimise, TitleButtonLook::Hover),
                            titleButtonPicture(TitleButton::Minimise, TitleButtonLook::Pressed), this);
    immin_->setObjectName(QStringLiteral("Immin"));
    immin_->setToolTip(QStringLiteral("最小化"));
    immin_->setAccessibleName(immin_->toolTip());
    imclose_ = new TitleImage(titleButtonPicture(TitleButton::Close, TitleButtonLook::Hover),
                              titleButtonPicture(TitleButton::Close, TitleButtonLook::Pressed), this);
    imclose_->setObjectName(QStringLiteral("Imclose"));
    imclose_->setToolTip(QStringLiteral("关闭"));
    imclose_->setAccessibleName(imclose_->toolTip());
    connect(immin_, &TitleImage::clicked, this, &QWidget::showMinimized);
    connect(imclose_, &TitleImage::clicked, this, &QWidget::close);
}

void SkinnedWindow::setCaption(const QString& caption)
{
    caption_ = caption;
    setWindowTitle(caption);
    // Before the first resize there is no frame to redraw; resizeStep will then draw the stored
    // caption.
    if (!frame_.isNull()) {
        drawFrame();
        update();
    }
}

void SkinnedWindow::setVisible(bool visible)
{
    // move() sets WA_Moved, so the centring below happens at the first showing only, and QDialog
    // does not place the window itself. A window 400 wide on a screen 1920 wide starting at 0 goes
    // to x 760.
    if (visible && !isVisible() && !testAttribute(Qt::WA_Moved)) {
        if (QScreen* s = screen()) {
            const QRect g = s->geometry();
            move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
        }
    }
    QDialog::setVisible(visible);
}

void SkinnedWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    resizeStep();
}

void SkinnedWindow::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Minimising and restoring count as resizes: the frame and the outline are made again.
    if (e->type() == QEvent::WindowStateChange)
        resizeStep();
    else if (e->type() == QEvent::FontChange && !frame_.isNull()) {
        drawFrame();
        update();
    }
}

void SkinnedWindow::resizeStep()
{
    // The hook runs before anything is placed or drawn for the new size.
    beforeFrameDrawn();
    // Both images are 17 pixels wide: this one ends at width - 37, the close image starts 6 pixels
    // further on and ends 14 pixels from the right edge.
    immin_->move(width() - 54, 8);
    imclose_->move(width() - 31, 8);
    drawFrame();
    update();
    RMe();
}

void SkinnedWindow::drawFrame()
{
    const int w = width();
    const int h = height();
    frame_ = QImage(w, h, QImage::Format_RGB32);
    // The pieces cover only the rim, so this fill is what shows in the middle of the window.
    frame_.fill(palette().color(QPalette::Window));
    QPainter p(&frame_);
    // The order matters: bands and edges are stretched along the whole side, and the corners,
    // drawn last at their own size, cover their ends. The bands start at x 28 but are w wide, so
    // their last 28 pixels fall outside the image and are clipped.
    const Piece pieces[] = {
        {{28, 0, w, 40}, {28, 0, 8, 40}},              // top band
        {{28, h - 40, w, 40}, {46, 91, 8, 40}},        // bottom band
        {{0, 0, 45, h}, {0, 59, 45, 40}},              // left edge
        {{w - 14, 0, 14, h}, {117, 59, 14, 40}},       // right edge
        {{0, 0, 45, 40}, {0, 0, 45, 40}},              // top-left corner
        {{0, h - 40, 45, 40}, {0, 91, 45, 40}},        // bottom-left corner
        {{w - 80, 0, 80, 29}, {51, 0, 80, 29}},        // top-right corner
        {{w - 60, h - 35, 60, 35}, {71, 96, 60, 35}},  // bottom-right corner
    };
    for (const Piece& piece : pieces)
        p.drawImage(piece.target, windowSkin(), piece.source);

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // The caption is drawn twice, first in a light colour and then in a darker one a pixel lower,
    // which leaves a light rim along the top of the letters.
    p.setPen(QColor(151, 169, 193));
    p.drawText(QRect(15, 10, w, h), flags, caption_);
    p.setPen(QColor(31, 96, 169));
    p.drawText(QRect(15, 11, w, h), flags, caption_);
}

void SkinnedWindow::RMe() { setMask(skinnedWindowRegion(width(), height())); }

void SkinnedWindow::keyPressEvent(QKeyEvent* e)
{
    // The windows close only through their close image or their own commands, never on Escape.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // QDialog would answer a plain Escape with reject(), so the event must not reach its
        // handler.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void SkinnedWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, frame_);
}

void SkinnedWindow::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // A press that a child has ignored arrives here too; childAt keeps it from starting a drag.
    if (e->button() != Qt::LeftButton || e->buttons() != Qt::LeftButton || childAt(pos)) {
        e->ignore();
        return;
    }
    QWindow* handle = windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // No window manager to move us: follow the pointer until the button is released.
    manualDrag_ = true;
    // Both the offset and move() refer to the frame's corner, so the window does not jump at the
    // first move: pointer at 500, frame at 460 gives 40, and 510 - 40 puts it at 470.
    dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (manualDrag_ && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPosition().toPoint() - dragOffset_);
        return;
    }
    // The pointer is on the window's own surface here, so it is over neither image.
    imclose_->clearHover();
    immin_->clearHover();
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        manualDrag_ = false;
}

}  // namespace bexil::ui
