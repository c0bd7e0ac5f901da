/*
 * Turns a text into black bars in three steps: encodeSymbol() makes the modules, layOutBarcode()
 * fits them into the box on the printer's dots, and the painter fills the resulting rectangles and
 * strings. A step that fails returns before the painter is touched.
 */
#include "report/barcode_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "report/barcode_symbol.h"

namespace bexil::report {
namespace {

void drawString(QPainter& painter, const BarcodeString& line)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size counts in the painter's units, like the coordinates. It is held to at least 1
    // because Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, qRound(line.fontSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    const double natural = QFontMetricsF(font).horizontalAdvance(line.text);
    // A long text keeps to its width, narrower rather than running out.
    const double squeeze = line.width > 0 && natural > line.width ? line.width / natural : 1;
    // A text 2400 long with a width of 1800 gets a squeeze of 0.75 and is drawn 1800 wide. A width
    // of 0 sets no limit.
    const double width = natural * squeeze;
    const double left = line.align == Qt::AlignLeft ? line.baseline.x() : line.baseline.x() - width / 2;
    painter.save();
    // Moving comes before scaling; the other way round, the squeeze would shift the starting point
    // too.
    painter.translate(left, line.baseline.y());
    painter.scale(squeeze, 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, 0), line.text);
    painter.restore();
}

// The printer's dots in the painter's units: its device's pixels are deviceDpi an inch
// from the paper's corner, the printer's dots dotsPerInch.
DotGrid dotGridOn(const QPainter& painter, int dotsPerInch)
{
    const QTransform toDevice = painter.deviceTransform();
    const QPaintDevice* device = painter.device();
    // A turned or mirrored painter, or a device without a resolution, gets the nominal grid; m11
    // is also the divisor below.
    if (toDevice.isRotating() || toDevice.m11() <= 0 || !device || device->logicalDpiX() <= 0)
        return dotGridOf(dotsPerInch);
    // For 300 dots an inch on a 600 dpi device a dot is 2 pixels; with twips as units m11 is 600 /
    // 1440, so the pitch is 4.8 twips. The device's corner is mapped back so that the grid starts
    // there even under a shifted painter.
    const double devicePixels = device->logicalDpiX() / double(std::max(1, dotsPerInch));
    return DotGrid{devicePixels / toDevice.m11(), toDevice.inverted().map(QPointF(0, 0))};
}

}  // namespace

void drawBarcode(QPainter& painter, const Control& control, const QRect& box, const QString& text, int dotsPerInch)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const EncodedSymbol code = encodeSymbol(control.symbology, text);
    if (!code.modules)
        return;
    const std::optional<BarcodeShapes> shapes =
        layOutBarcode(*code.modules, QRectF(box), dotGridOn(painter, dotsPerInch), control.humanReadable, text);
    if (!shapes)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& bar : shapes->bars)
        painter.drawRect(bar);
    for (const BarcodeString& line : shapes->texts)
        drawString(painter, line);
    painter.restore();
}

}  // namespace bexil::report
