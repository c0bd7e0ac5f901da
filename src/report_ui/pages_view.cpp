/*
 * Maps one column of equal-sized pages onto the viewport and draws just those that meet the area
 * being repainted. Positions are computed from zoom_, the page size and the scroll bars' values,
 * so nothing is stored per page. A zoom change reads the current page, sets zoom_, recomputes the
 * scroll ranges and scrolls back to that page, in this order.
 */
#include "report_ui/pages_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace bexil::report {
namespace {

// Grey around and between the pages, in pixels.
constexpr int kGap = 10;
// The lower limit keeps zoom_ positive even when the viewport is narrower than the two gaps and
// the fitted zoom comes out negative.
constexpr qreal kMinZoom = 0.01;
constexpr qreal kMaxZoom = 10;

}  // namespace

PagesView::PagesView(int pageCount, QSize pageTwips, PageDrawer draw, QWidget* parent)
    : QAbstractScrollArea(parent), pageCount_(qMax(0, pageCount)), pageTwips_(pageTwips), draw_(std::move(draw))
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    updateScrollBars();
}

QSize PagesView::pagePixels() const
{
    const qreal twipsToPixels = zoom_ * logicalDpiX() / 1440.0;
    return QSize(qMax(1, qRound(pageTwips_.width() * twipsToPixels)),
                 qMax(1, qRound(pageTwips_.height() * twipsToPixels)));
}

int PagesView::pageTop(int pageIndex) const { return kGap + pageIndex * (pagePixels().height() + kGap); }

int PagesView::pageLeft() const
{
    const int spare = viewport()->width() - pagePixels().width();
    return spare > 2 * kGap ? spare / 2 : kGap;
}

qreal PagesView::fittedZoom() const
{
    if (mode_ == CustomZoom || pageTwips_.isEmpty())
        return zoom_;
    const qreal perTwip = logicalDpiX() / 1440.0;
    const qreal width = (viewport()->width() - 2 * kGap) / (pageTwips_.width() * perTwip);
    if (mode_ == FitToWidth)
        return width;
    return qMin(width, (viewport()->height() - 2 * kGap) / (pageTwips_.height() * perTwip));
}

void PagesView::updateScrollBars()
{
    const QSize page = pagePixels();
    // Computed in 64 bits so that many pages at a high zoom do not overflow before the clamp
    // below.
    const qint64 height = kGap + qint64(pageCount_) * (page.height() + kGap);
    const int width = page.width() + 2 * kGap;
    verticalScrollBar()->setRange(
        0, int(std::clamp<qint64>(height - viewport()->height(), 0, std::numeric_limits<int>::max())));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(qMax(1, page.height() / 20));
    horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(qMax(1, page.width() / 20));
}

int PagesView::currentPage() const
{
    if (pageCount_ == 0)
        return 0;
    // The page across the middle of the view's first page height.
    const int height = pagePixels().height();
    // With 1000-pixel pages in a 600-pixel view, page 2 scrolled to its top gives 1010 + 300 + 10
    // = 1320, and 1320 / 1010 = 1, so page 2; it becomes current from scroll value 700 on.
    const int middle = verticalScrollBar()->value() + qMin(viewport()->height(), height) / 2 + kGap;
    const int index = middle / (height + kGap);
    return std::clamp(index, 0, pageCount_ - 1) + 1;
}

void PagesView::setCurrentPage(int page)
{
    if (page < 1 || page > pageCount_)
        return;
    verticalScrollBar()->setValue(pageTop(page - 1) - kGap);
    // A scroll bar set to the value it already has reports nothing, so the signal is sent here
    // too; listeners must bear repeats.
    emit previewChanged();
}

void PagesView::setZoomFactor(qreal factor)
{
    mode_ = CustomZoom;
    // Read before zoom_ changes, because the scroll value stands for this page only at the old
    // page height.
    const int page = currentPage();
    zoom_ = std::clamp(factor, kMinZoom, kMaxZoom);
    // The ranges come first, since setValue would cut the target to the old range.
    updateScrollBars();
    setCurrentPage(page);
    viewport()->update();
    emit previewChanged();
}

void PagesView::setZoomMode(ZoomMode mode)
{
    const int page = currentPage();
    mode_ = mode;
    zoom_ = std::clamp(fittedZoom(), kMinZoom, kMaxZoom);
    updateScrollBars();
    setCurrentPage(page);
    viewport()->update();
    emit previewChanged();
}

void PagesView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int page = currentPage();
    zoom_ = std::clamp(fittedZoom(), kMinZoom, kMaxZoom);
    updateScrollBars();
    // A custom zoom keeps its page height and scroll position; a fitted one may change the height,
    // so the page is brought back to the top.
    if (mode_ != CustomZoom)
        setCurrentPage(page);
}

void PagesView::scrollContentsBy(int, int)
{
    viewport()->update();
    emit previewChanged();
}

void PagesView::paintEvent(QPaintEvent* event)
{
    if (pageCount_ == 0)
        return;
    QPainter painter(viewport());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QSize page = pagePixels();
    const int top = verticalScrollBar()->value();
    const int left = pageLeft() - horizontalScrollBar()->value();
    const QRect shown = event->rect();
    const int stride = page.height() + kGap;
    const int first = qMax(0, (top + shown.top() - kGap) / stride);
    // The gap is not subtracted here, so an area inside the gap above a page may still select that
    // page; the intersects test below drops it.
    const int last = qMin(pageCount_ - 1, (top + shown.bottom()) / stride);
    const qreal pixelsPerTwip = qreal(page.width()) / pageTwips_.width();
    for (int i = first; i <= last; ++i) {
        const QRect paper(left, pageTop(i) - top, page.width(), page.height());
        if (!paper.intersects(shown))
            continue;
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        draw_(painter, i);
        painter.restore();
    }
}

}  // namespace bexil::report
