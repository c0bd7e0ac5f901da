#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace bexil::labels {

class LayoutView;

// The paper with the label drawn on it; the field boxes are its children.
class LayoutCanvas : public QWidget {
public:
    LayoutCanvas(LayoutView& view, QWidget* parent);
    // The label's image at the view's scale, and the paper's printable area in twips.
    void show(const QImage& label, QSize paperPixels, QRect printablePixels);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    LayoutView& view_;
    QImage label_;
    QRect printable_;
};

// One field's box: outlined, selected by a click, moved by a drag or the arrow keys, its
// width set by a drag of its right edge. Its accessible name is the field's.
class FieldBoxWidget : public QWidget {
public:
    FieldBoxWidget(LayoutView& view, const QString& field, QWidget* parent);
    QString field() const { return field_; }
    // Where the box is on the page (twips) and whether it is the selected one.
    void place(QRect twips, bool selected);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool onRightEdge(QPoint at) const;

    LayoutView& view_;
    QString field_;
    QRect twips_;
    bool selected_ = false;
    enum class Drag { None, Move, Width } drag_ = Drag::None;
    QPointF pressedAt_;  // global pixels
    QRect pressedBox_;
};

}  // namespace bexil::labels
