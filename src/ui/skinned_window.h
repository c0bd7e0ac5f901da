#pragma once

#include <QDialog>
#include <QImage>

namespace bexil::ui {

class TitleImage;

// A frameless window that draws its own frame from the skin: rounded outline,
// caption, minimise and close images in the title bar, dragging by the free surface.
// Placed in the centre of the screen when shown unless it was moved before.
class SkinnedWindow : public QDialog {
    Q_OBJECT
public:
    explicit SkinnedWindow(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    // Builds the window's outline and sets it as the mask.
    void RMe();

    void setVisible(bool visible) override;

protected:
    // The owner's additional first step of every resize.
    virtual void beforeFrameDrawn() {}

    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void resizeStep();
    void drawFrame();

    QString caption_;
    QImage frame_;
    TitleImage* immin_;
    TitleImage* imclose_;
    bool manualDrag_ = false;
    QPoint dragOffset_;
};

}  // namespace bexil::ui
