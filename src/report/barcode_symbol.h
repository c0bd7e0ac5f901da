#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "report/report_model.h"

namespace bexil::report {

// Barcodes from libzint's vector output: bars as filled rectangles, so that they stay
// sharp at any resolution and in a PDF.

// A line of the human-readable text, in the symbol's units.
struct BarcodeString {
    QString text;
    QPointF baseline;  // where the text's baseline meets its anchor
    double fontSize = 0;
    double width = 0;                            // the width the text should not pass; 0: any
    Qt::AlignmentFlag align = Qt::AlignHCenter;  // the anchor is the text's centre, left or right end
};

// A symbol with its quiet zones, from its top-left corner, in its own units.
struct BarcodeShapes {
    QSizeF size;
    QList<QRectF> bars;
    QList<BarcodeString> texts;
};

// What encoding a text gave: the shapes, or libzint's reason why it cannot be encoded.
struct EncodedBarcode {
    std::optional<BarcodeShapes> shapes;
    QString error;
};

// Encodes text (UTF-8 to libzint; QR switches to UTF-8 by ECI where Latin-1 does not
// reach) for a box of that size: a linear symbol gets the bar height that fills the box
// when its width does, a QR code stays square. humanReadable shows the text under the
// symbol. EAN-13 takes only what ean13Of accepts.
EncodedBarcode encodeBarcode(Symbology symbology, const QString& text, bool humanReadable, QSizeF box);

// The name users know a symbology by: "Code 128", "EAN-13", "QR".
QString symbologyName(Symbology symbology);

// The check digit of twelve digits, or -1 when they are not twelve digits.
int ean13CheckDigit(const QString& twelveDigits);
// The thirteen digits of an EAN-13: twelve digits with their check digit computed, or
// thirteen digits whose last is their check digit; none for anything else.
std::optional<QString> ean13Of(const QString& text);

}  // namespace bexil::report
