/*
 * Paints an encoded barcode as vector shapes. The symbol is encoded for the box's proportions,
 * then one uniform scale maps its units to the box, and bars and text are drawn under that same
 * transform.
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
    // Qt accepts only pixel sizes above zero, so a tiny font is raised to 1.
    font.setPixelSize(std::max(1, qRound(line.fontSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    const double natural = QFontMetricsF(font).horizontalAdvance(line.text);
    // A long text keeps to the width libzint gives it, narrower rather than running out.
    const double squeeze = line.width > 0 && natural > line.width ? line.width / natural : 1;
    // For example, a natural width of 120 against a limit of 100 gives a squeeze of 0.83 and a
    // drawn width of 100, which the alignment below uses.
    const double width = natural * squeeze;
    const double left = line.align == Qt::AlignLeft ? line.baseline.x()
        : line.align == Qt::AlignRight              ? line.baseline.x() - width
                                                    : line.baseline.x() - width / 2;
    painter.save();
    painter.translate(left, line.baseline.y());
    // Scaling after the move squeezes the text towards its left end and leaves that position
    // unchanged.
    painter.scale(squeeze, 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, 0), line.text);
    painter.restore();
}

}  // namespace

void drawBarcode(QPainter& painter, const Control& control, const QRect& box, const QString& text)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const EncodedBarcode code = encodeBarcode(control.symbology, text, control.humanReadable, box.size());
    if (!code.shapes || code.shapes->size.isEmpty())
        return;
    const BarcodeShapes& shapes = *code.shapes;
    // The smaller ratio keeps the whole symbol inside: a 100 x 50 symbol in a 400 x 100 box is
    // scaled by 2, not 4.
    const double scale = std::min(box.width() / shapes.size.width(), box.height() / shapes.size.height());
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    // An outline would widen the bars and narrow the gaps between them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& bar : shapes.bars)
        painter.drawRect(bar);
    for (const BarcodeString& line : shapes.texts)
        drawString(painter, line);
    painter.restore();
}

}  // namespace bexil::report
