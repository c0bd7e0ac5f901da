#pragma once

#include <QImage>
#include <QSize>

#include "report/page_device.h"
#include "report/page_layout.h"
#include "report/page_records.h"

class QPainter;

namespace bexil::report {

// Drawing a laid-out report. All functions take the painter in twips with the
// origin at the top-left corner of the paper (useTwips sets that up).
//
// A label or text box draws its text in its font (size in points, 20 twips per point)
// and alignment, black, wrapped within its width at word boundaries (between any two
// Chinese characters) and cut off at its height; a single word wider than the box
// (a long price) runs past its sides rather than losing characters. A control with no
// width or height, or a font size of 0 or less, draws no text. A border, line or
// rectangle is drawn one pixel (15 twips) wide. A barcode draws its caption as its
// symbology on the dots of the report's dotsPerInch (barcode_painter.h). A control that
// is not visible draws nothing.

// Scales the painter so that one unit is one twip on its device.
void useTwips(QPainter& painter);

// Draws page pageIndex (from 0) of the layout, its rows read for it.
void renderPage(QPainter& painter, const Report& report, const ReportData& data, const Layout& layout, int pageIndex);
// The same with the page's placements (layout.page(pageIndex)) and the records read for them.
void renderPage(QPainter& painter, const Report& report, const ReportData& data, const Layout& layout, int pageIndex,
                const Page& page, const PageRecords& records);

// Draws every page onto a printer or PDF whose painter is already active (its
// newPage() between pages), from the paper's top-left corner whatever margins the
// device keeps, cut at the page of pageTwips. Returns the number of pages.
int renderAllPages(QPainter& painter, const PageDevice& device, const Report& report, const ReportData& data,
                   QSize pageTwips);

// One page as a white image at the given resolution (for tests and thumbnails).
// A white image of that size in pixels at the resolution, and a painter on such an image
// set up to draw a report: antialiased, in twips.
QImage whiteImage(QSize pixels, int dpi);
void prepareImagePainter(QPainter& painter);

QImage renderPageImage(const Report& report, const ReportData& data, QSize pageTwips, int pageIndex = 0, int dpi = 96);

// The text a control shows on a page: a label's caption with "%D" "%T" "%p" "%P"
// expanded (long date, time hh:mm:ss, page number, page count), a text box's field value.
QString controlText(const Report& report, const Control& control, const ReportData& data, const PageRecords& records,
                    const Layout& layout, int pageIndex, const Placement& placement);

}  // namespace bexil::report
