#include "report/page_overlay.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace bexil::report {

PageOverlay* PageOverlay::attach(QPrintPreviewWidget& preview, const QPrinter& printer, QSize pageTwips,
                                 PageDrawer draw)
{
    auto* view = preview.findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return nullptr;
    // A page item per page and nothing else: without the scene's BSP tree, which costs
    // kilobytes a page, finding the few pages in sight is a scan of the list.
    view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* overlay = new PageOverlay(*view, printer, pageTwips, std::move(draw));
    connect(&preview, &QPrintPreviewWidget::previewChanged, overlay, &PageOverlay::collectPages);
    return overlay;
}

PageOverlay::PageOverlay(QGraphicsView& view, const QPrinter& printer, QSize pageTwips, PageDrawer draw)
    : QWidget(view.viewport()), view_(view), printer_(printer), pageTwips_(pageTwips), draw_(std::move(draw))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(view.viewport()->rect());
    // Scrolling repaints the view instead of moving its pixels (and this widget with them).
    view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view.viewport()->installEventFilter(this);
    show();
}

bool PageOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_.viewport() && event->type() == QEvent::Resize)
        setGeometry(view_.viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

void PageOverlay::collectPages()
{
    pageIndex_.clear();
    int index = 0;
    for (const QGraphicsItem* item : view_.scene()->items(Qt::AscendingOrder))
        if (!item->parentItem())
            pageIndex_.insert(item, index++);
    update();
}

void PageOverlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(view_.renderHints());
    // The view's scene is in the preview printer's pixels, each page from its paper's corner.
    const qreal pixelsPerTwip = printer_.resolution() / 1440.0;
    const QTransform sceneToView = view_.viewportTransform();
    for (const QGraphicsItem* item : view_.items(event->rect())) {
        const int index = pageIndex_.value(item, -1);
        if (index < 0)
            continue;
        painter.setTransform(QTransform::fromScale(pixelsPerTwip, pixelsPerTwip)
                             * QTransform::fromTranslate(item->x(), item->y()) * sceneToView);
        painter.setClipRect(QRect(QPoint(0, 0), pageTwips_));
        draw_(painter, index);
    }
}

}  // namespace bexil::report
