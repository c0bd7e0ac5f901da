#include "report/barcode_symbol.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bexil::report {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerMillimetre = 1440 / 25.4;
// Where a box's edge falls within this much of a dot's edge, it is on it.
constexpr double kOnTheGrid = 1e-6;
// What each bar's sides give up to the printer's spread, in dots.
constexpr double kSpreadDots = 0.2;
// The text under the bars, in font sizes: the gap above, the ascent, the whole block.
constexpr double kTextGap = 0.3;
constexpr double kTextAscent = 0.95;
constexpr double kTextBlock = 1.5;

// Frees the symbol together with its vector on every return path.
struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// Each symbology: libzint's, the name users know it by, and whether it is linear or 2-D.
struct SymbologyRow {
    Symbology symbology;
    int zint;
    const char* name;
    bool linear;
};
constexpr SymbologyRow kSymbologies[] = {
    {Symbology::Code128, BARCODE_CODE128, "Code 128", true},
    {Symbology::Ean13, BARCODE_EANX, "EAN-13", true},
    {Symbology::Qr, BARCODE_QRCODE, "QR", false},
};

const SymbologyRow& rowOf(Symbology s)
{
    for (const SymbologyRow& row : kSymbologies)
        if (row.symbology == s)
            return row;
    return kSymbologies[0];
}

// The symbol's vectors in modules: libzint draws a module 2 x scale units wide and a
// linear symbol's bars `height` modules high.
SymbolModules modulesOf(const zint_symbol& s, bool linear)
{
    const zint_vector& v = *s.vector;
    const double module = 2 * s.scale;
    const double down = linear ? module * s.height : module;
    SymbolModules out;
    out.linear = linear;
    out.width = int(std::lround(v.width / module));
    out.height = v.height / down;
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        if (r->colour == -1)
            out.dark.append(
                QRectF(std::round(r->x / module), r->y / down, std::round(r->width / module), r->height / down));
    return out;
}

// The dots of the grid inside [from, to], as the first one and their count.
std::pair<int, int> dotsWithin(double from, double to, double origin, double pitch)
{
    const int first = int(std::ceil((from - origin) / pitch - kOnTheGrid));
    const int end = int(std::floor((to - origin) / pitch + kOnTheGrid));
    return {first, std::max(0, end - first)};
}

}  // namespace

EncodedSymbol encodeSymbol(Symbology symbology, const QString& text)
{
    if (symbology == Symbology::Ean13 && !isEan13(text))
        return {std::nullopt, QStringLiteral("EAN-13: 13 digits with a valid check digit")};
    Symbol s(ZBarcode_Create());
    if (!s)
        return {std::nullopt, QStringLiteral("libzint: out of memory")};
    s->symbology = rowOf(symbology).zint;
    s->input_mode = UNICODE_MODE;
    s->output_options = BARCODE_QUIET_ZONES;
    s->show_hrt = 0;  // the text is laid out with the bars, at a size of its own
    const QByteArray data = text.toUtf8();
    int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(s.get(), 0);
    if (rc >= ZINT_ERROR || !s->vector)
        return {std::nullopt, QString::fromUtf8(s->errtxt)};
    return {modulesOf(*s, rowOf(symbology).linear), QString()};
}

DotGrid dotGridOf(int dotsPerInch, QPointF origin) { return DotGrid{1440.0 / std::max(1, dotsPerInch), origin}; }

std::optional<BarcodeShapes> layOutBarcode(const SymbolModules& symbol, const QRectF& box, const DotGrid& grid,
                                           bool humanReadable, const QString& text)
{
    if (symbol.width <= 0 || symbol.height <= 0 || grid.pitch <= 0)
        return std::nullopt;
    const double pitch = grid.pitch;
    const auto [left, columns] = dotsWithin(box.left(), box.right(), grid.origin.x(), pitch);
    const auto [top, rows] = dotsWithin(box.top(), box.bottom(), grid.origin.y(), pitch);
    const double font = kBarcodeTextPoints * kTwipsPerPoint;
    const int textRows = humanReadable ? int(std::ceil(kTextBlock * font / pitch)) : 0;

    int module = columns / symbol.width;
    int symbolRows = 0;  // the symbol's height in dots
    bool withText = false;
    if (symbol.linear) {
        withText = textRows > 0 && (rows - textRows) * pitch >= kMinBarMillimetres * kTwipsPerMillimetre;
        symbolRows = withText ? rows - textRows : rows;
    } else {
        const int side = int(std::ceil(symbol.height));
        withText = textRows > 0 && std::min(module, (rows - textRows) / side) >= kMinModuleDots;
        module = std::min(module, (withText ? rows - textRows : rows) / side);
        symbolRows = module * side;
    }
    if (module < kMinModuleDots || symbolRows < 1)
        return std::nullopt;

    BarcodeShapes out;
    out.moduleDots = module;
    const QPointF corner(grid.origin.x() + left * pitch, grid.origin.y() + top * pitch);
    const double across = module * pitch;
    // Down, a linear symbol's height fills its rows; every edge lands on a dot.
    const double downDots = symbol.linear ? symbolRows / symbol.height : module;
    const double spread = kSpreadDots * pitch;
    double darkLeft = box.right(), darkRight = box.left();
    for (const QRectF& d : symbol.dark) {
        QRectF bar(
            QPointF(corner.x() + d.left() * across + spread, corner.y() + std::round(d.top() * downDots) * pitch),
            QPointF(corner.x() + d.right() * across - spread, corner.y() + std::round(d.bottom() * downDots) * pitch));
        if (!symbol.linear)
            bar.adjust(0, spread, 0, -spread);
        out.bars.append(bar);
        darkLeft = std::min(darkLeft, bar.left());
        darkRight = std::max(darkRight, bar.right());
    }
    if (withText) {
        BarcodeString line;
        line.text = text;
        line.fontSize = font;
        line.baseline.setY(corner.y() + symbolRows * pitch + (kTextGap + kTextAscent) * font);
        if (symbol.linear) {
            line.baseline.setX((darkLeft + darkRight) / 2);
            line.width = darkRight - darkLeft;
        } else {
            line.baseline.setX(corner.x());
            line.align = Qt::AlignLeft;
            line.width = columns * pitch;
        }
        out.texts.append(line);
    }
    return out;
}

double smallestBoxTwips(const SymbolModules& symbol, int dotsPerInch)
{
    // A box that starts just past a dot's edge loses that dot.
    return (symbol.width * kMinModuleDots + 1) * dotGridOf(dotsPerInch).pitch;
}

QString symbologyName(Symbology symbology) { return QString::fromUtf8(rowOf(symbology).name); }

int ean13CheckDigit(const QString& twelveDigits)
{
    if (twelveDigits.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = twelveDigits[i];
        // Compares with ASCII digits because QChar's own digit test also accepts those of other
        // scripts.
        if (c < u'0' || c > u'9')
            return -1;
        sum += (c.unicode() - u'0') * (i % 2 ? 3 : 1);
    }
    // For 123456789012 the weighted sum is 26 + 3 x 22 = 92, so the check digit is 8. The outer
    // remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

bool isEan13(const QString& text)
{
    const int check = ean13CheckDigit(text.left(12));
    return text.size() == 13 && check >= 0 && text[12] == QChar(u'0' + check);
}

}  // namespace bexil::report
