/*
 * Turns a text into barcode shapes through libzint, and checks or completes EAN-13 digits before
 * they get there. A QR code is laid out once and its text added by hand. A linear symbol in a
 * non-empty box is laid out twice: the first pass measures it, the second sets the bar height that
 * gives it the box's proportions. The shapes are copied out of libzint's structures, so they
 * outlive the symbol that made them.
 */
#include "report/barcode_symbol.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace bexil::report {
namespace {

// The height libzint gives a linear symbol's bars, in module widths, where the box
// leaves less (a box far wider than high): still readable, drawn smaller to fit.
constexpr float kMinBarModules = 8;
// The text libzint leaves out under a QR code: this many modules high.
constexpr float kQrTextModules = 5;

// Frees the symbol together with its vector on every return path.
struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

int zintSymbology(Symbology s)
{
    switch (s) {
    case Symbology::Ean13: return BARCODE_EANX;
    case Symbology::Qr: return BARCODE_QRCODE;
    case Symbology::Code128: break;
    }
    return BARCODE_CODE128;
}

struct Attempt {
    Symbol symbol;
    QString error;
};

// Encodes and lays out as vectors; barHeight in module widths, 0 for libzint's own.
Attempt vectorOf(Symbology symbology, const QByteArray& data, bool humanReadable, float barHeight)
{
    Symbol s(ZBarcode_Create());
    if (!s)
        return {nullptr, QStringLiteral("libzint: out of memory")};
    s->symbology = zintSymbology(symbology);
    s->input_mode = UNICODE_MODE;
    s->output_options = BARCODE_QUIET_ZONES;
    s->show_hrt = humanReadable ? 1 : 0;
    if (barHeight > 0)
        s->height = barHeight;
    int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    // Codes below ZINT_ERROR are success or warnings, so a symbol with a warning is still laid
    // out.
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(s.get(), 0);
    // The error text lives inside the symbol, so it is copied into a QString before the symbol is
    // freed.
    if (rc >= ZINT_ERROR || !s->vector)
        return {nullptr, QString::fromUtf8(s->errtxt)};
    return {std::move(s), QString()};
}

BarcodeShapes shapesOf(const zint_vector& v)
{
    BarcodeShapes out;
    out.size = QSizeF(v.width, v.height);
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        if (r->colour == -1)
            out.bars.append(QRectF(r->x, r->y, r->width, r->height));
    for (const zint_vector_string* t = v.strings; t; t = t->next) {
        BarcodeString line;
        line.text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        line.baseline = QPointF(t->x, t->y);
        line.fontSize = t->fsize;
        line.width = t->width;
        line.align = t->halign == 1 ? Qt::AlignLeft : t->halign == 2 ? Qt::AlignRight : Qt::AlignHCenter;
        out.texts.append(line);
    }
    return out;
}

// libzint's vectors draw a module 2 x scale units wide.
float unitsPerModule(const zint_symbol& s) { return 2 * s.scale; }

// Puts a centred line under the symbol and makes the symbol taller to hold it. With a font size of
// 10, the baseline lies 10 units below the old bottom edge and the height grows by 13, which
// leaves 3 units for descenders.
void addTextBelow(BarcodeShapes& shapes, const QString& text, float fontSize)
{
    BarcodeString line;
    line.text = text;
    line.fontSize = fontSize;
    line.baseline = QPointF(shapes.size.width() / 2, shapes.size.height() + fontSize);
    line.width = shapes.size.width();
    shapes.texts.append(line);
    shapes.size.rheight() += fontSize * 1.3;
}

}  // namespace

EncodedBarcode encodeBarcode(Symbology symbology, const QString& text, bool humanReadable, QSizeF box)
{
    QString data = text;
    if (symbology == Symbology::Ean13) {
        const std::optional<QString> digits = ean13Of(text);
        if (!digits)
            return {std::nullopt, QStringLiteral("EAN-13: 12 or 13 digits with a valid check digit")};
        data = *digits;
    }
    const QByteArray utf8 = data.toUtf8();
    Attempt first = vectorOf(symbology, utf8, humanReadable, 0);
    if (!first.symbol)
        return {std::nullopt, first.error};
    const zint_symbol& s = *first.symbol;
    if (symbology == Symbology::Qr) {
        BarcodeShapes shapes = shapesOf(*s.vector);
        if (humanReadable)
            addTextBelow(shapes, text, kQrTextModules * unitsPerModule(s));
        return {shapes, QString()};
    }
    // Without a real box there are no proportions to match, and a zero width would be a divisor
    // below.
    if (box.width() <= 0 || box.height() <= 0)
        return {shapesOf(*s.vector), QString()};
    // What of the height is not bars is text and quiet zones, the same for any bar height.
    const float module = unitsPerModule(s);
    // The height is read back from the encoded symbol, where libzint has put the one it chose.
    const float rest = s.vector->height - module * s.height;
    // The box's height in symbol units once the widths match. For a symbol 200 wide with a rest of
    // 20 and a module of 2, a 400 x 200 box wants 100, so the bars get (100 - 20) / 2 = 40
    // modules. A 400 x 40 box wants 20, which leaves 0, and the minimum of 8 applies.
    const float wanted = float(box.height() * s.vector->width / box.width());
    const float bars = std::max(kMinBarModules, (wanted - rest) / module);
    Attempt fitted = vectorOf(symbology, utf8, humanReadable, bars);
    if (!fitted.symbol)
        return {std::nullopt, fitted.error};
    return {shapesOf(*fitted.symbol->vector), QString()};
}

QString symbologyName(Symbology symbology)
{
    switch (symbology) {
    case Symbology::Ean13: return QStringLiteral("EAN-13");
    case Symbology::Qr: return QStringLiteral("QR");
    case Symbology::Code128: break;
    }
    return QStringLiteral("Code 128");
}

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

std::optional<QString> ean13Of(const QString& text)
{
    // A shorter text stays short here and gives -1; one longer than 13 can pass this test but
    // matches neither length below.
    const int check = ean13CheckDigit(text.left(12));
    if (check < 0)
        return std::nullopt;
    if (text.size() == 12)
        return text + QChar(u'0' + check);
    if (text.size() == 13 && text[12] == QChar(u'0' + check))
        return text;
    return std::nullopt;
}

}  // namespace bexil::report
