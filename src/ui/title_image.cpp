/*
 * Shows one of two pictures or nothing, and emits clicked when the left button is released inside.
 * The first move sets the hover picture and the tag; a release or clearHover, which the owning
 * window calls, resets both.
 */
#include "ui/title_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace bexil::ui {

TitleImage::TitleImage(const QImage& hover, const QImage& pressed, QWidget* parent)
    : QWidget(parent), hover_(hover), pressed_(pressed)
{
    setFixedSize(17, 16);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TitleImage::clearHover()
{
    if (tag_.isEmpty())
        return;
    showPicture(Picture::None);
    tag_.clear();
}

void TitleImage::showPicture(Picture p)
{
    if (picture_ == p)
        return;
    picture_ = p;
    update();
}

void TitleImage::paintEvent(QPaintEvent*)
{
    if (picture_ == Picture::None)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_ == Picture::Hover ? hover_ : pressed_);
}

void TitleImage::mouseMoveEvent(QMouseEvent*)
{
    // Later moves find the tag set and change nothing, so the pressed picture stays up while the
    // pointer moves with the button held.
    if (tag_.isEmpty()) {
        showPicture(Picture::Hover);
        tag_ = QStringLiteral("1");
    }
}

void TitleImage::mousePressEvent(QMouseEvent*) { showPicture(Picture::Pressed); }

void TitleImage::mouseReleaseEvent(QMouseEvent* e)
{
    showPicture(Picture::None);
    tag_.clear();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

}  // namespace bexil::ui
