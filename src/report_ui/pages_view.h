#pragma once

#include <QAbstractScrollArea>
#include <QSize>
#include <functional>

namespace bexil::report {

// Draws page pageIndex (from 0) with the painter in twips from the paper's top-left corner.
using PageDrawer = std::function<void(QPainter& painter, int pageIndex)>;

// The preview's pages, one under the other on a grey ground, each drawn only while it is
// in sight: the view holds its size, zoom and scroll position, not the pages, so a report
// of thousands of pages opens and scrolls like one of a single page. Zoom 1 shows the
// paper at its size on the screen.
class PagesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ZoomMode { CustomZoom, FitToWidth, FitInView };

    PagesView(int pageCount, QSize pageTwips, PageDrawer draw, QWidget* parent = nullptr);

    int pageCount() const { return pageCount_; }
    // The page at the top of the view, from 1: the one across the middle of its first page height.
    int currentPage() const;
    // Scrolls the page's top into the top of the view.
    void setCurrentPage(int page);

    ZoomMode zoomMode() const { return mode_; }
    qreal zoomFactor() const { return zoom_; }
    void setZoomFactor(qreal factor);
    void zoomIn(qreal step = 1.25) { setZoomFactor(zoom_ * step); }
    void zoomOut(qreal step = 1.25) { setZoomFactor(zoom_ / step); }
    // The zoom follows the view's size: the page's width fills it, or the whole page does.
    void fitToWidth() { setZoomMode(FitToWidth); }
    void fitInView() { setZoomMode(FitInView); }

signals:
    // The zoom or the current page changed.
    void previewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setZoomMode(ZoomMode mode);
    // The zoom the mode asks for at the view's size; the zoom itself in CustomZoom.
    qreal fittedZoom() const;
    // A page's size on the screen, and its top and left in the whole column of pages.
    QSize pagePixels() const;
    int pageTop(int pageIndex) const;
    int pageLeft() const;
    void updateScrollBars();

    int pageCount_;
    QSize pageTwips_;
    PageDrawer draw_;
    ZoomMode mode_ = CustomZoom;
    qreal zoom_ = 1;
};

}  // namespace bexil::report
