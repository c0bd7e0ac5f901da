#pragma once

#include <QImage>
#include <QWidget>

namespace bexil::ui {

// A 17 x 16 title-bar image (Immin, Imclose): no picture at rest, the hover picture
// while the pointer is over it, the pressed picture while a button is held on it.
// The tag is "1" while the hover picture was put up by a move, "" otherwise.
class TitleImage : public QWidget {
    Q_OBJECT
public:
    enum class Picture { None, Hover, Pressed };

    TitleImage(const QImage& hover, const QImage& pressed, QWidget* parent);

    QString tag() const { return tag_; }
    Picture picture() const { return picture_; }
    // Back to no picture and an empty tag, as a move over the window's surface does.
    void clearHover();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showPicture(Picture p);

    QImage hover_;
    QImage pressed_;
    Picture picture_ = Picture::None;
    QString tag_;
};

}  // namespace bexil::ui
