/*
 * Measures a page's ink by drawing it and looking at the pixels. The first page is laid out, an
 * image large enough for the paper and every control on it is painted at kDpi, and the bounding
 * box of the dark pixels is turned back into twips.
 */
#include "report/ink_bounds.h"

#include <QImage>
#include <QPainter>

#include "report/page_layout.h"
#include "report/report_renderer.h"

namespace bexil::report {
namespace {

constexpr int kDpi = 200;
// Room around the paper and the design for text that runs past its box.
constexpr int kPadTwips = 720;

// Rounds up, so that a last partial pixel still gets room: 1441 twips make 201 pixels. twipsOf
// rounds down: pixel 1 starts at 7 twips, not 7.2.
int pixels(int twips) { return (twips * kDpi + 1439) / 1440; }
int twipsOf(int pixels) { return pixels * 1440 / kDpi; }

// The paper and every control of every section, wherever the layout puts them.
QRect designExtent(const Report& report, const Layout& layout, QSize pageTwips)
{
    QRect extent(QPoint(0, 0), pageTwips);
    // A line may have a negative width or height; normalized() makes its rectangle valid before it
    // is united.
    for (const Placement& at : layout.page(0).placements)
        for (const Control& c : report.sections[at.section].controls)
            extent |= QRect(report.leftMargin + c.left, at.top + c.top, c.width, c.height).normalized();
    return extent.adjusted(-kPadTwips, -kPadTwips, kPadTwips, kPadTwips);
}

}  // namespace

QRect inkBounds(const Report& report, const ReportData& data, QSize pageTwips)
{
    const Layout layout = layoutReport(report, data, pageTwips);
    const QRect extent = designExtent(report, layout, pageTwips);
    QImage image = whiteImage(QSize(pixels(extent.width()), pixels(extent.height())), kDpi);
    {
        QPainter painter(&image);
        prepareImagePainter(painter);
        // The extent starts left of and above the paper, so its corner has to move to the image's
        // origin.
        painter.translate(-extent.topLeft());
        renderPage(painter, report, data, layout, 0);
    }
    // Start values turned inside out: the first dark pixel sets all four, and right stays -1 when
    // there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) >= 128)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    // QRect's corners are inclusive, hence the end of the last pixel less 1: pixel 10 alone spans
    // twips 72 to 78.
    return QRect(QPoint(twipsOf(left), twipsOf(top)), QPoint(twipsOf(right + 1) - 1, twipsOf(bottom + 1) - 1))
        .translated(extent.topLeft());
}

}  // namespace bexil::report
