#include "report/report_renderer.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>

#include "data/value_text.h"
#include "report/barcode_painter.h"
#include "report/synthetic_bold.h"

namespace bexil::report {
namespace {

constexpr int kTwipsPerPoint = 20;
constexpr int kPenTwips = 15;
constexpr int kOverflow = 1 << 20;

QFont qfontOf(const FontSpec& font)
{
    QFont f(font.family);
    f.setPixelSize(qMax(1, qRound(font.pointSize * kTwipsPerPoint)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setWeight(QFont::Weight(qBound(1, font.weight, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

const Record* fieldsFor(const Section& section, const ReportData& data, const PageRecords& records, const Placement& at)
{
    if (at.group < 0 || at.group >= data.groups.size())
        return nullptr;
    if (section.kind == SectionKind::Detail)
        if (const Record* row = records.at(data, at.group, at.row))
            return row;
    return &data.groups[at.group].fields;
}

constexpr double kMinShrunkPoints = 4;
constexpr double kShrinkStep = 0.9;

// The lines of a text laid out in a box from its top, as far as the box's height
// reaches (one line past it). It fits when every line is inside the height, or when
// it is all on one line (a font taller than the box: the price's decimal point).
struct BoxLines {
    qreal firstLineHeight = 0;
    bool fits = true;
};

BoxLines layOut(QTextLayout& layout, const Control& c, const QRect& box)
{
    layout.beginLayout();
    BoxLines lines;
    qreal y = 0;
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        const qreal spare = box.width() - line.naturalTextWidth();
        const qreal x = c.alignment == Alignment::Right ? spare : c.alignment == Alignment::Center ? spare / 2 : 0;
        line.setPosition(QPointF(x, y));
        y += line.height();
        if (++count == 1)
            lines.firstLineHeight = y;
        if (y > box.height()) {
            const bool allOnOneLine = count == 1 && line.textStart() + line.textLength() >= layout.text().size();
            lines.fits = allOnOneLine;
            break;
        }
    }
    layout.endLayout();
    return lines;
}

// A text laid out in its box, as drawn: the same text in the same font and box is
// shaped once and drawn again from here (a report repeats its few formats and numbers
// on every page). Kept per thread, since a layout belongs to the thread that made it.
struct ShapedText {
    QTextLayout layout;
    qreal firstLineHeight = 0;
};

struct ShapeKey {
    QString text;
    FontSpec font;
    QSize box;
    Alignment alignment;
    bool shrinkToFit;
    QSize dpi;  // the device's: fonts resolve against it
    bool operator==(const ShapeKey&) const = default;
};

size_t qHash(const ShapeKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font.family, k.font.pointSize, k.font.weight, k.font.italic, k.font.underline,
                      k.font.strikeOut, k.box.width(), k.box.height(), int(k.alignment), k.shrinkToFit, k.dpi.width(),
                      k.dpi.height());
}

constexpr int kShapedTextsKept = 4000;

std::unique_ptr<ShapedText> shape(const ShapeKey& key, QPaintDevice* device, const Control& c)
{
    FontSpec font = key.font;
    auto shaped = std::make_unique<ShapedText>();
    QTextLayout& layout = shaped->layout;
    layout.setText(key.text);
    layout.setFont(device ? QFont(qfontOf(font), device) : qfontOf(font));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // Unhinted metrics: the same line breaks at every resolution and zoom.
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    const QRect box(QPoint(0, 0), key.box);
    BoxLines lines = layOut(layout, c, box);
    while (c.shrinkToFit && !lines.fits && font.pointSize * kShrinkStep >= kMinShrunkPoints) {
        font.pointSize *= kShrinkStep;
        layout.setFont(qfontOf(font));
        lines = layOut(layout, c, box);
    }
    shaped->firstLineHeight = lines.firstLineHeight;
    return shaped;
}

const ShapedText& shapedText(QPaintDevice* device, const Report& report, const Control& c, const QRect& box,
                             const QString& text)
{
    thread_local QCache<ShapeKey, ShapedText> cache(kShapedTextsKept);
    const QSize dpi = device ? QSize(device->logicalDpiX(), device->logicalDpiY()) : QSize();
    ShapeKey key{text, report.fontOf(c), box.size(), c.alignment, c.shrinkToFit, dpi};
    if (ShapedText* known = cache.object(key))
        return *known;
    ShapedText* made = shape(key, device, c).release();
    cache.insert(key, made);
    return *made;
}

// Widens the glyphs of a text asked for bold whose face has none (synthetic_bold.h), on
// engines that do not do it themselves.
void emboldenWhereNeeded(QPainter& painter, const QTextLayout& layout, QPointF at)
{
    if (layout.font().weight() < QFont::DemiBold || painter.paintEngine()->type() == kEmboldeningEngine)
        return;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        if (!needsSyntheticBold(layout.font(), face))
            continue;
        QPainterPath outlines;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(face.pathForGlyph(glyphs[i]).translated(at + positions[i]));
        painter.strokePath(outlines,
                           QPen(painter.pen().color(), syntheticBoldWidth(face.pixelSize()), Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
    }
}

void drawText(QPainter& painter, const Report& report, const Control& c, const QRect& box, const QString& text)
{
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0 || report.fontOf(c).pointSize <= 0)
        return;
    const ShapedText& shaped = shapedText(painter.device(), report, c, box, text);
    painter.save();
    // Cut at the height only, and never inside the first line: a word wider than the box
    // (a long price) and a font taller than the box (the price's decimal point) show whole.
    const int height = std::max(box.height(), int(std::ceil(shaped.firstLineHeight)));
    painter.setClipRect(QRect(box.left() - kOverflow, box.top(), box.width() + 2 * kOverflow, height),
                        Qt::IntersectClip);
    painter.setPen(Qt::black);
    shaped.layout.draw(&painter, box.topLeft());
    emboldenWhereNeeded(painter, shaped.layout, box.topLeft());
    painter.restore();
}

void drawControl(QPainter& painter, const Report& report, const Control& c, QPoint origin, const QString& text)
{
    if (!c.visible)
        return;
    const QRect box(origin.x() + c.left, origin.y() + c.top, c.width, c.height);
    painter.setPen(QPen(Qt::black, kPenTwips));
    painter.setBrush(Qt::NoBrush);
    switch (c.kind) {
    case ControlKind::Line: painter.drawLine(box.topLeft(), QPoint(box.left() + c.width, box.top() + c.height)); return;
    case ControlKind::Rectangle: painter.drawRect(box); return;
    case ControlKind::Label:
    case ControlKind::TextBox:
        drawText(painter, report, c, box, text);
        if (c.border)
            painter.drawRect(box);
        return;
    case ControlKind::Barcode: drawBarcode(painter, c, box, text, report.dotsPerInch); return;
    }
}

}  // namespace

void useTwips(QPainter& painter)
{
    const QPaintDevice* d = painter.device();
    painter.scale(d->logicalDpiX() / 1440.0, d->logicalDpiY() / 1440.0);
}

QString controlText(const Report& report, const Control& control, const ReportData& data, const PageRecords& records,
                    const Layout& layout, int pageIndex, const Placement& placement)
{
    if (control.kind == ControlKind::TextBox) {
        const Record* fields = fieldsFor(report.sections[placement.section], data, records, placement);
        return fields ? data::valueText(fields->value(control.dataField)) : QString();
    }
    if (control.kind != ControlKind::Label || !control.caption.contains('%'))
        return control.caption;
    QString s = control.caption;
    // The long date and time of a Simplified-Chinese desktop.
    s.replace(QLatin1String("%D"), layout.printedAt.date().toString(QStringLiteral("yyyy年M月d日")));
    s.replace(QLatin1String("%T"), layout.printedAt.time().toString(QStringLiteral("H:mm:ss")));
    s.replace(QLatin1String("%p"), QString::number(pageIndex + 1));
    s.replace(QLatin1String("%P"), QString::number(layout.pageCount()));
    return s;
}

void renderPage(QPainter& painter, const Report& report, const ReportData& data, const Layout& layout, int pageIndex)
{
    const Page page = layout.page(pageIndex);
    renderPage(painter, report, data, layout, pageIndex, page, PageRecords(data, page));
}

void renderPage(QPainter& painter, const Report& report, const ReportData& data, const Layout& layout, int pageIndex,
                const Page& page, const PageRecords& records)
{
    for (const Placement& at : page.placements) {
        const Section& s = report.sections[at.section];
        const QPoint origin(report.leftMargin, at.top);
        for (const Control& c : s.controls)
            drawControl(painter, report, c, origin, controlText(report, c, data, records, layout, pageIndex, at));
    }
}

int renderAllPages(QPainter& painter, const PageDevice& device, const Report& report, const ReportData& data,
                   QSize pageTwips)
{
    const Layout layout = layoutReport(report, data, pageTwips);
    painter.save();
    // The painter starts at the printable area; the report is laid out from the paper's corner.
    painter.translate(-device.printableCorner);
    useTwips(painter);
    // Nothing past the page, whatever paper the device shows around it (a preview's).
    painter.setClipRect(QRect(QPoint(0, 0), pageTwips));
    for (int i = 0; i < layout.pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        renderPage(painter, report, data, layout, i);
    }
    painter.restore();
    return layout.pageCount();
}

QImage whiteImage(QSize pixels, int dpi)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

void prepareImagePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    useTwips(painter);
}

QImage renderPageImage(const Report& report, const ReportData& data, QSize pageTwips, int pageIndex, int dpi)
{
    const QSize px(qMax(1, qRound(pageTwips.width() * dpi / 1440.0)),
                   qMax(1, qRound(pageTwips.height() * dpi / 1440.0)));
    QImage image = whiteImage(px, dpi);
    QPainter painter(&image);
    prepareImagePainter(painter);
    renderPage(painter, report, data, layoutReport(report, data, pageTwips), pageIndex);
    return image;
}

}  // namespace bexil::report
