/*
 * Translates painter calls into PDF content operators, appended to one page buffer that
 * startPage() opens with the pixel-to-point matrix and takePage() empties. Each drawing saves the
 * graphics state, sets its own clip, matrix and colours, paints and restores, so nothing leaks
 * into the next one. Text is laid out again as glyphs, kept in a cache per thread, and written in
 * the document's fonts or, failing that, as filled outlines. Image data goes straight into the
 * file, while the page only names it; those names collect over all pages for the shared resource
 * dictionary.
 */
#include "printers/job_pdf_engine.h"

#include <QCache>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <cmath>

#include "report/synthetic_bold.h"

namespace bexil::printers::pdf {
namespace {

// What QPainter leaves to the engine; anything else (translucency, gradients, patterns)
// it draws into an image itself and hands over as one.
constexpr QPaintEngine::PaintEngineFeatures kFeatures = QPaintEngine::PrimitiveTransform | QPaintEngine::PixmapTransform
    | QPaintEngine::PainterPaths | QPaintEngine::Antialiasing | QPaintEngine::PaintOutsidePaintEvent;

// A text item laid out again as glyphs of real fonts (the fallback fonts included),
// positions from the start of its baseline, and what each glyph shows.
struct ShapedRun {
    QRawFont font;
    // glyphs, positions and texts run in parallel: index i is the same glyph in all three, and
    // drawTextItem() relies on that.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QList<QString> texts;
    bool embolden = false;  // asked for bold, in a face without it
};
using ShapedItem = QList<ShapedRun>;

// Works backwards from the text: each character is looked up alone, and the glyph it gives is
// noted as showing it. If two characters share a glyph, the first in the text wins. A glyph that
// no single character gives, such as a ligature, gets an empty text.
QList<QString> textsOfGlyphs(const QRawFont& font, const QList<quint32>& glyphs, const QString& text)
{
    QHash<quint32, QString> shown;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is looked up whole; a high surrogate at the very end counts as one
        // unit.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const QList<quint32> g = font.glyphIndexesForString(character);
        // Glyph 0 is the font's missing-glyph box and stands for no particular character.
        if (g.size() == 1 && g.first() != 0 && !shown.contains(g.first()))
            shown.insert(g.first(), character);
        i += length;
    }
    QList<QString> texts;
    texts.reserve(glyphs.size());
    for (const quint32 g : glyphs)
        texts.append(shown.value(g));
    return texts;
}

ShapedItem shape(const QString& text, const QFont& font, const QPaintDevice* device)
{
    // Against the device, so that a size in points is the device's pixels for it.
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Design metrics keep advances from being rounded to the device's pixel grid.
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    ShapedItem item;
    // The layout measures from the top of the line. With an ascent of 20, a glyph sitting on the
    // baseline comes at y 20 and is moved to 0, so that drawTextItem() can add the baseline point
    // it is given.
    const QPointF baseline(0, line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns()) {
        ShapedRun r{run.rawFont(), run.glyphIndexes(), run.positions(), {}};
        for (QPointF& p : r.positions)
            p -= baseline;
        r.texts = textsOfGlyphs(r.font, r.glyphs, text);
        // Decided for each run, as a fallback font may lack a bold face where the main one has it,
        // or the reverse.
        r.embolden = report::needsSyntheticBold(font, r.font);
        item.append(std::move(r));
    }
    return item;
}

// The reference points into the cache, where a later insertion may evict it, so use it before the
// next call. Each entry has the default cost of 1 against a limit of 4000.
const ShapedItem& shaped(const QString& text, const QFont& font, const QPaintDevice* device)
{
    thread_local QCache<QString, ShapedItem> cache(4000);
    // The resolution belongs to the key because a size in points gives other pixel positions on
    // another device. The text comes last, so line breaks inside it cannot be mistaken for the
    // separators.
    const QString key =
        font.key() + QLatin1Char('\n') + QString::number(device->logicalDpiY()) + QLatin1Char('\n') + text;
    if (const ShapedItem* known = cache.object(key))
        return *known;
    auto* made = new ShapedItem(shape(text, font, device));
    cache.insert(key, made);
    return *made;
}

// The numbers are the operands of PDF's J and j operators: butt 0, round 1, square 2 for caps;
// mitre 0, round 1, bevel 2 for joins.
int capOf(Qt::PenCapStyle cap) { return cap == Qt::FlatCap ? 0 : cap == Qt::RoundCap ? 1 : 2; }
int joinOf(Qt::PenJoinStyle join) { return join == Qt::RoundJoin ? 1 : join == Qt::BevelJoin ? 2 : 0; }

}  // namespace

JobPdfEngine::JobPdfEngine(PdfFile& file, DocumentFonts& fonts) : QPaintEngine(kFeatures), file_(file), fonts_(fonts) {}

// Drops clips left by an earlier painter on the same device.
bool JobPdfEngine::begin(QPaintDevice*)
{
    clips_.clear();
    return true;
}

bool JobPdfEngine::end() { return true; }

void JobPdfEngine::updateState(const QPaintEngineState& state)
{
    // The pen, brush and matrix are read from the painter as each shape is drawn; the
    // clip is kept here, since QPainter gives it as a series of operations, each under
    // the matrix it was set with.
    const DirtyFlags flags = state.state();
    if (!(flags & (DirtyClipPath | DirtyClipRegion)))
        return;
    QPainterPath path;
    if (flags & DirtyClipPath)
        path = state.clipPath();
    else
        path.addRegion(state.clipRegion());
    const QPainterPath onDevice = state.transform().map(path);
    switch (state.clipOperation()) {
    case Qt::NoClip: clips_.clear(); break;
    case Qt::ReplaceClip: clips_ = {onDevice}; break;
    // Intersecting needs no geometry here: the paths are kept apart, and beginClipped() writes
    // each with its own W, which PDF intersects with the clip so far.
    case Qt::IntersectClip: clips_.append(onDevice); break;
    }
}

// The negative y scale turns the device's downward y into PDF's upward one. At 203 pixels per inch
// on a page 144 points high, y 0 lands at 144, the top edge, and y 406 at 144 - 406 * 72 / 203 =
// 0, the bottom.
void JobPdfEngine::startPage(double resolution, double heightPoints)
{
    const double scale = 72.0 / resolution;
    page_.clear();
    appendMatrix(QTransform(scale, 0, 0, -scale, 0, heightPoints));
    page_ += " cm\n";
}

QByteArray JobPdfEngine::takePage() { return std::exchange(page_, QByteArray()); }

void JobPdfEngine::appendPoint(QPointF p)
{
    appendNumber(page_, p.x());
    page_ += ' ';
    appendNumber(page_, p.y());
    page_ += ' ';
}

// Writes only the six operands, in PDF's order; the caller adds the operator, cm for the graphics
// state or Tm for text.
void JobPdfEngine::appendMatrix(const QTransform& m)
{
    for (const double v : {m.m11(), m.m12(), m.m21(), m.m22()}) {
        appendNumber(page_, v, 6);
        page_ += ' ';
    }
    appendNumber(page_, m.dx());
    page_ += ' ';
    appendNumber(page_, m.dy());
}

// Alpha is not written: translucency is absent from kFeatures, so QPainter resolves it before the
// engine is called. RG sets the stroke colour, rg the fill colour.
void JobPdfEngine::appendColour(const QColor& c, bool stroke)
{
    const QColor rgb = c.toRgb();
    for (const double v : {rgb.redF(), rgb.greenF(), rgb.blueF()}) {
        appendNumber(page_, v);
        page_ += ' ';
    }
    page_ += stroke ? "RG\n" : "rg\n";
}

void JobPdfEngine::appendPath(const QPainterPath& path)
{
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            start = e;
            appendPoint(e);
            page_ += "m\n";
        } else if (e.isLineTo()) {
            appendPoint(e);
            page_ += QPointF(e) == start ? "h\n" : "l\n";
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            appendPoint(e);
            appendPoint(path.elementAt(i + 1));
            appendPoint(path.elementAt(i + 2));
            page_ += "c\n";
            i += 2;
        }
    }
}

// Leaves a saved state open, which the caller must close with Q. The clips are already in device
// pixels, so they have to be written before the painter's matrix is applied. With clipping
// switched off they are kept but not written.
void JobPdfEngine::beginClipped()
{
    page_ += "q\n";
    if (!painter()->hasClipping())
        return;
    for (const QPainterPath& clip : std::as_const(clips_)) {
        // An empty path would put nothing in front of W, so a rectangle of no size takes its
        // place.
        if (clip.isEmpty()) {  // clipped to nothing
            page_ += "0 0 0 0 re W n\n";
            continue;
        }
        appendPath(clip);
        page_ += clip.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
    }
}

JobPdfEngine::Paint JobPdfEngine::paintOf() const
{
    const bool fill = painter()->brush().style() != Qt::NoBrush;
    const bool stroke = painter()->pen().style() != Qt::NoPen;
    // With neither pen nor brush this says Stroke, and beginShape() then refuses because there is
    // no pen.
    return fill && stroke ? Paint::FillAndStroke : fill ? Paint::Fill : Paint::Stroke;
}

bool JobPdfEngine::beginShape(Paint paint)
{
    const QPen pen = painter()->pen();
    const QBrush brush = painter()->brush();
    const bool fill = paint != Paint::Stroke;
    const bool stroke = paint != Paint::Fill;
    // On false nothing has been written, so the caller must return without endShape(), whose Q
    // would have no matching q.
    if ((!fill || brush.style() == Qt::NoBrush) && (!stroke || pen.style() == Qt::NoPen))
        return false;
    const QTransform m = painter()->deviceTransform();
    beginClipped();
    appendMatrix(m);
    page_ += " cm\n";
    if (fill)
        appendColour(brush.color(), false);
    if (stroke) {
        appendColour(pen.color(), true);
        // A cosmetic pen is as wide on the device whatever the matrix.
        const double scale = std::sqrt(std::abs(m.determinant()));
        // The width is scaled by the matrix when painted, so a cosmetic pen is divided by that
        // scale first: width 1 under a doubling matrix is written as 0.5. The square root of the
        // determinant averages unequal scales, 4 and 1 giving 2; a scale of 0 is replaced by 1 to
        // avoid dividing by it.
        const double width = pen.isCosmetic() ? std::max(1.0, pen.widthF()) / (scale > 0 ? scale : 1) : pen.widthF();
        appendNumber(page_, width);
        page_ += " w " + QByteArray::number(capOf(pen.capStyle())) + " J " + QByteArray::number(joinOf(pen.joinStyle()))
            + " j\n";
        if (pen.style() != Qt::SolidLine) {
            // Qt counts dashes in pen widths, PDF in user units: the pattern 4 2 with a pen 3 wide
            // becomes 12 6. A pen of width 0 uses the width worked out above.
            const double unit = pen.widthF() > 0 ? pen.widthF() : width;
            page_ += '[';
            for (const qreal dash : pen.dashPattern()) {
                appendNumber(page_, dash * unit);
                page_ += ' ';
            }
            page_ += "] 0 d\n";
        }
    }
    return true;
}

// Tests pen and brush as beginShape() did, so the painting operator matches the colours set there.
// Q then drops the matrix, clip, colours and dashes together.
void JobPdfEngine::endShape(Paint paint, bool oddEven)
{
    const bool fill = paint != Paint::Stroke && painter()->brush().style() != Qt::NoBrush;
    const bool stroke = paint != Paint::Fill && painter()->pen().style() != Qt::NoPen;
    page_ += fill && stroke ? (oddEven ? "B*" : "B") : fill ? (oddEven ? "f*" : "f") : "S";
    page_ += "\nQ\n";
}

void JobPdfEngine::drawRects(const QRectF* rects, int count)
{
    const Paint paint = paintOf();
    if (!beginShape(paint))
        return;
    // All the rectangles form one path under a single saved state and are painted by one operator.
    for (int i = 0; i < count; ++i) {
        appendPoint(rects[i].topLeft());
        appendNumber(page_, rects[i].width());
        page_ += ' ';
        appendNumber(page_, rects[i].height());
        page_ += " re\n";
    }
    endShape(paint, false);
}

void JobPdfEngine::drawLines(const QLineF* lines, int count)
{
    if (!beginShape(Paint::Stroke))
        return;
    for (int i = 0; i < count; ++i) {
        appendPoint(lines[i].p1());
        page_ += "m ";
        appendPoint(lines[i].p2());
        page_ += "l\n";
    }
    endShape(Paint::Stroke, false);
}

void JobPdfEngine::drawPath(const QPainterPath& path)
{
    const Paint paint = paintOf();
    if (!beginShape(paint))
        return;
    appendPath(path);
    endShape(paint, path.fillRule() == Qt::OddEvenFill);
}

void JobPdfEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    if (count < 1)
        return;
    // A polyline is never filled, even with a brush set, and is left open; the other modes are
    // closed with h below.
    const Paint paint = mode == PolylineMode ? Paint::Stroke : paintOf();
    if (!beginShape(paint))
        return;
    for (int i = 0; i < count; ++i) {
        appendPoint(points[i]);
        page_ += i == 0 ? "m\n" : "l\n";
    }
    if (mode != PolylineMode)
        page_ += "h\n";
    endShape(paint, mode == OddEvenMode);
}

// Glyphs are placed by a text matrix that already contains the painter's matrix, so no cm is
// written for them. Lengths set beside them, such as the stroke width for bold, are therefore in
// device pixels and have to be scaled by hand.
void JobPdfEngine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    const QPen pen = painter()->pen();
    if (pen.style() == Qt::NoPen || item.text().isEmpty())
        return;
    const ShapedItem& runs = shaped(item.text(), item.font(), paintDevice());
    const QTransform m = painter()->deviceTransform();
    const double scale = std::sqrt(std::abs(m.determinant()));
    QPainterPath outlines;  // of the glyphs of faces that cannot be embedded
    beginClipped();
    page_ += "BT\n";
    appendColour(pen.color(), false);
    int font = 0;
    bool emboldened = false;
    for (const ShapedRun& run : runs) {
        const double size = run.font.pixelSize();
        // Text mode 2 fills and strokes each glyph, which thickens it. The mode is written only
        // where it changes between runs, starting from plain fill.
        if (run.embolden != emboldened) {
            emboldened = run.embolden;
            if (emboldened) {
                appendColour(pen.color(), true);
                appendNumber(page_, report::syntheticBoldWidth(size) * scale);
                page_ += " w 1 j 2 Tr\n";
            } else {
                page_ += "0 Tr\n";
            }
        }
        for (qsizetype i = 0; i < run.glyphs.size(); ++i) {
            const QPointF at = p + run.positions[i];
            const int used = fonts_.use(run.font, run.glyphs[i], run.texts[i]);
            // Font number 0 means the glyph has no embedded font; its outline is collected and
            // painted after the text.
            if (used == 0) {
                outlines.addPath(run.font.pathForGlyph(run.glyphs[i]).translated(at));
                continue;
            }
            if (used != font) {
                font = used;
                page_ += "/F" + QByteArray::number(font) + " 1 Tf\n";
            }
            // The font is selected at size 1 and the matrix carries the real size. Size 30 at
            // (100, 50) under an identity painter matrix gives 30 0 0 -30 100 50; the minus
            // cancels the page matrix's flip and keeps letters upright.
            appendMatrix(QTransform(size, 0, 0, -size, at.x(), at.y()) * m);
            // The glyph index itself is the character code, in four hex digits: glyph 36 is
            // written as 0024.
            page_ += " Tm<" + hexDigits(int(run.glyphs[i]), 4) + ">Tj\n";
        }
    }
    page_ += "ET\nQ\n";
    if (outlines.isEmpty())
        return;
    // Paths may not be built inside a text object, so the outlines follow ET in a state of their
    // own. Their points are in the painter's coordinates and, unlike the glyphs, need its matrix.
    beginClipped();
    appendMatrix(m);
    page_ += " cm\n";
    appendColour(pen.color(), false);
    appendPath(outlines);
    page_ += "f\nQ\n";
}

void JobPdfEngine::drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(r, pixmap.toImage(), source);
}

void JobPdfEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags)
{
    // A fractional source rectangle grows to whole pixels: x from 0.5 to 2.5 takes pixels 0 to 2.
    // ARGB32 is not premultiplied, so the colours can be stored apart from their alpha.
    const QImage part = image.copy(source.toAlignedRect()).convertToFormat(QImage::Format_ARGB32);
    if (part.isNull())
        return;
    QByteArray rgb, alpha;
    rgb.reserve(qsizetype(part.width()) * part.height() * 3);
    alpha.reserve(qsizetype(part.width()) * part.height());
    bool translucent = false;
    for (int y = 0; y < part.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            rgb += char(qRed(line[x]));
            rgb += char(qGreen(line[x]));
            rgb += char(qBlue(line[x]));
            alpha += char(qAlpha(line[x]));
            translucent = translucent || qAlpha(line[x]) != 255;
        }
    }
    const QByteArray size = "/Width " + QByteArray::number(part.width()) + "/Height "
        + QByteArray::number(part.height()) + "/BitsPerComponent 8";
    QByteArray entries = "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceRGB";
    // PDF keeps alpha in a separate grey image, the soft mask; a fully opaque image goes without
    // one.
    if (translucent) {
        const int mask = file_.reserve();
        file_.writeStream(mask, "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceGray", alpha, true);
        entries += "/SMask " + QByteArray::number(mask) + " 0 R";
    }
    const int object = file_.reserve();
    file_.writeStream(object, entries, rgb, true);
    // The counter runs on across pages, as all pages share one resource dictionary and a repeated
    // name would clash.
    const QByteArray name = "/Im" + QByteArray::number(++imageCount_);
    images_ += name + ' ' + QByteArray::number(object) + " 0 R";

    beginClipped();
    appendMatrix(painter()->deviceTransform());
    page_ += " cm\n";
    // PDF paints an image into the unit square with y upward. For a target at (10, 20) of 100 x 50
    // the matrix is 100 0 0 -50 10 70, which puts the image's top edge at y 20 and its bottom at
    // 70.
    appendMatrix(QTransform(r.width(), 0, 0, -r.height(), r.left(), r.bottom()));
    page_ += " cm " + name + " Do\nQ\n";
}

}  // namespace bexil::printers::pdf
