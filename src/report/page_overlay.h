#pragma once

#include <QHash>
#include <QSize>
#include <QWidget>
#include <functional>

class QGraphicsItem;
class QGraphicsView;
class QPrintPreviewWidget;
class QPrinter;

namespace bexil::report {

// Draws page pageIndex (from 0) with the painter in twips from the paper's top-left corner.
using PageDrawer = std::function<void(QPainter& painter, int pageIndex)>;

// Lies over the view of Qt's print preview, whose pages are left blank, and draws into
// them only the pages in sight, as the view shows them (zoom, scrolling, paging): a
// report of thousands of pages opens and scrolls like one of a single page.
class PageOverlay : public QWidget {
public:
    // nullptr when the preview has no view to lie over.
    static PageOverlay* attach(QPrintPreviewWidget& preview, const QPrinter& printer, QSize pageTwips, PageDrawer draw);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PageOverlay(QGraphicsView& view, const QPrinter& printer, QSize pageTwips, PageDrawer draw);
    // The preview's page items in page order (the order it added them).
    void collectPages();

    QGraphicsView& view_;
    const QPrinter& printer_;
    QSize pageTwips_;
    PageDrawer draw_;
    QHash<const QGraphicsItem*, int> pageIndex_;
};

}  // namespace bexil::report
