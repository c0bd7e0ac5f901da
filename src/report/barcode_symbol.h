#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "report/report_model.h"

namespace bexil::report {

// Barcodes from libzint, laid out on the printer's dots: every module the same whole
// number of dots (at least kMinModuleDots), every bar edge between two dots, the quiet
// zones of the symbology (Code 128: 10 modules each side; EAN-13: 11 left, 7 right; QR: 4
// all round). Bars are filled rectangles, so that they stay sharp in a PDF.

// A symbol in modules, from the top-left corner of its quiet zones: across, every edge is
// a whole number of modules. A linear symbol's bars are 1 high (EAN-13's guard bars reach
// a little lower: height); a 2-D symbol's modules are squares of 1.
struct SymbolModules {
    bool linear = true;
    int width = 0;      // modules, quiet zones included
    double height = 0;  // a linear symbol's bars; a 2-D symbol's modules, quiet zones included
    QList<QRectF> dark;
};

// What encoding a text gave: the modules, or libzint's reason why it cannot be encoded.
struct EncodedSymbol {
    std::optional<SymbolModules> modules;
    QString error;
};

// Encodes text (UTF-8 to libzint; QR switches to UTF-8 by ECI where Latin-1 does not
// reach). EAN-13 takes only what isEan13 accepts.
EncodedSymbol encodeSymbol(Symbology symbology, const QString& text);

// The printer's dots as the box's coordinates (twips) see them: dots pitch twips wide,
// one of them starting at origin.
struct DotGrid {
    double pitch = 1440.0 / 300;
    QPointF origin;
};
DotGrid dotGridOf(int dotsPerInch, QPointF origin = {});

// The narrowest module a printer makes reliably.
constexpr int kMinModuleDots = 2;
// The human-readable text under the symbol, in points; left off where the box leaves
// no room for it.
constexpr double kBarcodeTextPoints = 6;
// The shortest bars that keep the text under them.
constexpr double kMinBarMillimetres = 5;

// A line of the human-readable text, in twips.
struct BarcodeString {
    QString text;
    QPointF baseline;  // where the text's baseline meets its anchor
    double fontSize = 0;
    double width = 0;                            // the width the text should not pass; 0: any
    Qt::AlignmentFlag align = Qt::AlignHCenter;  // the anchor is the text's centre or left end
};

// A symbol laid out in a box, twips.
struct BarcodeShapes {
    QList<QRectF> bars;
    QList<BarcodeString> texts;
    int moduleDots = 0;
};

// Lays the symbol out from the first dot inside the box's top-left corner, with the
// largest whole number of dots per module that the box holds (a 2-D symbol square, both
// ways); a linear symbol's bars fill the box's height, less the text under them when
// asked for and the bars keep kMinBarMillimetres. Each bar is drawn a fifth of a dot
// narrower at each side, so that a printer filling any dot a shape touches and one
// filling only the dots a shape covers both make it exactly its dots wide. None when the
// box cannot hold the symbol with modules of kMinModuleDots.
std::optional<BarcodeShapes> layOutBarcode(const SymbolModules& symbol, const QRectF& box, const DotGrid& grid,
                                           bool humanReadable, const QString& text);

// The narrowest box, twips, that holds the symbol with modules of kMinModuleDots wherever
// it lies on the grid (a 2-D symbol's box needs that height too).
double smallestBoxTwips(const SymbolModules& symbol, int dotsPerInch);

// The name users know a symbology by: "Code 128", "EAN-13", "QR".
QString symbologyName(Symbology symbology);

// The check digit of twelve digits, or -1 when they are not twelve digits.
int ean13CheckDigit(const QString& twelveDigits);
// Whether the text is an EAN-13 as it scans: thirteen digits whose last is their check digit.
bool isEan13(const QString& text);

}  // namespace bexil::report
