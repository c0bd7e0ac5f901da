#pragma once

#include <QByteArray>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include "printers/pdf_file.h"
#include "printers/pdf_font_subsets.h"
#include "report/synthetic_bold.h"

namespace bexil::printers::pdf {

// Turns what a painter draws into the content of PDF pages: lines, rectangles and
// paths as vectors, text as glyphs of the document's embedded font subsets, images as image objects.
// Coordinates are the device's pixels, y down; the page's content starts with the
// matrix that puts them on the page.
class JobPdfEngine : public QPaintEngine {
public:
    JobPdfEngine(PdfFile& file, DocumentFonts& fonts);

    bool begin(QPaintDevice* device) override;
    bool end() override;
    // It emboldens text asked for bold in faces without a bold face itself.
    Type type() const override { return report::kEmboldeningEngine; }
    void updateState(const QPaintEngineState& state) override;

    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF& p, const QTextItem& item) override;
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;

    // Starts a page whose content maps device pixels at `resolution` onto a page of
    // `heightPoints`; takePage() returns what was drawn on it.
    void startPage(double resolution, double heightPoints);
    QByteArray takePage();
    // The /XObject resource dictionary's entries of the images drawn so far.
    const QByteArray& imageResources() const { return images_; }

private:
    enum class Paint { Fill, Stroke, FillAndStroke };
    // Opens a graphics state with the clip and the painter's matrix, for a shape drawn
    // with the pen and/or brush; returns false when neither draws anything.
    bool beginShape(Paint paint);
    void endShape(Paint paint, bool oddEven);
    void beginClipped();
    void appendMatrix(const QTransform& m);
    void appendColour(const QColor& c, bool stroke);
    void appendPath(const QPainterPath& path);
    void appendPoint(QPointF p);
    Paint paintOf() const;

    PdfFile& file_;
    DocumentFonts& fonts_;
    QByteArray page_;
    QByteArray images_;
    int imageCount_ = 0;
    QList<QPainterPath> clips_;  // in device pixels; the clip is where all of them are
};

}  // namespace bexil::printers::pdf
