// The barcode control as the renderer draws it on a printer's dots, read back by zbarimg.
#include <gtest/gtest.h>

#include "report/barcode_symbol.h"
#include "report/report_renderer.h"
#include "support/barcode_reader.h"
#include "support/test_paths.h"

using namespace bexil;
using namespace bexil::report;

namespace {

const QRect kBox(300, 200, 2880, 1080);  // twips: 51 x 19 mm

Report reportWith(Symbology symbology, const QString& text, bool humanReadable, QRect box = kBox, int dpi = 203)
{
    Control c;
    c.name = "Barcode1";
    c.kind = ControlKind::Barcode;
    c.left = box.left();
    c.top = box.top();
    c.width = box.width();
    c.height = box.height();
    c.caption = text;
    c.symbology = symbology;
    c.humanReadable = humanReadable;
    Section detail;
    detail.height = box.bottom() + 200;
    detail.controls = {c};
    Report r;
    r.leftMargin = r.topMargin = r.rightMargin = r.bottomMargin = 0;
    r.width = box.right() + 300;
    r.sections = {detail};
    r.dotsPerInch = dpi;
    return r;
}

// The renderer's own image at the printer's resolution, as its head prints it.
QImage draw(const Report& r)
{
    const QSize page(r.leftMargin + r.width, r.topMargin + r.sections[0].height);
    return test::oneBit(renderPageImage(r, ReportData::singleRow(), page, 0, r.dotsPerInch));
}

bool inkInRow(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128)
            return true;
    return false;
}

// The rows between the first and the last row with ink that have none.
int blankRowsInside(const QImage& image)
{
    // first stays -1 on an image without ink, which keeps the counting loop from running and gives
    // 0. With ink in rows 10 to 50 and 55 to 60 the result is 4, for rows 51 to 54.
    int first = -1, last = -1, blank = 0;
    for (int y = 0; y < image.height(); ++y)
        if (inkInRow(image, y))
            last = y, first = first < 0 ? y : first;
    for (int y = first; y >= 0 && y < last; ++y)
        blank += inkInRow(image, y) ? 0 : 1;
    return blank;
}

int firstInkColumn(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128)
            return x;
    return -1;
}

SymbolModules modulesOf(Symbology symbology, const QString& text)
{
    const EncodedSymbol code = encodeSymbol(symbology, text);
    EXPECT_TRUE(code.modules) << code.error.toStdString();
    return code.modules.value_or(SymbolModules{});
}

}  // namespace

TEST(Barcode, EverySymbologyReadsBackAsItsTextAt203And300Dpi)
{
    const struct {
        Symbology symbology;
        QString text;
    } cases[] = {
        {Symbology::Code128, "A1001-x/9"}, {Symbology::Code128, "690123456789"}, {Symbology::Ean13, "4006381333931"},
        {Symbology::Qr, "A1001"},          {Symbology::Qr, "衬衫-A1"},
    };
    for (const int dpi : {203, 300})
        for (const auto& c : cases)
            for (const bool text : {true, false}) {
                SCOPED_TRACE(QString("%1 %2 dpi %3").arg(symbologyName(c.symbology)).arg(dpi).arg(c.text).toStdString()
                             + (text ? " text" : ""));
                const QImage image = draw(reportWith(c.symbology, c.text, text, kBox, dpi));
                EXPECT_EQ(test::readBarcodes(image), QStringList{c.text});
            }
}

// Every bar and space is a whole number of modules of whole dots, from the first dot
// inside the box, wherever the label lies on the page.
TEST(Barcode, ModulesAreWholeDotsOnThePrintersGrid)
{
    for (const int dpi : {203, 300})
        for (const int labelLeft : {0, 37, 1000}) {
            SCOPED_TRACE(QString("%1 dpi, label at %2 twips").arg(dpi).arg(labelLeft).toStdString());
            Report r = reportWith(Symbology::Code128, "A1001-LONG", false, QRect(311, 200, 2700, 600), dpi);
            r.leftMargin = labelLeft;
            const QImage image = draw(r);
            const int row = (200 + 300) * dpi / 1440;
            const QList<int> runs = test::barRuns(image, row);
            ASSERT_GT(runs.size(), 20);
            const int module = *std::min_element(runs.begin(), runs.end());
            EXPECT_GE(module, kMinModuleDots);
            for (const int run : runs)
                EXPECT_EQ(run % module, 0) << run;
            // 10 modules of quiet zone left of the first bar, from the first dot in the box.
            const double pitch = 1440.0 / dpi;
            const int firstDot = int(std::ceil((labelLeft + 311) / pitch - 1e-6));
            EXPECT_EQ(firstInkColumn(image, row) - firstDot, 10 * module);
            EXPECT_EQ(test::readBarcodes(image), QStringList{"A1001-LONG"});
        }
}

TEST(Barcode, QuietZonesOfTheSymbology)
{
    const struct {
        Symbology symbology;
        QString text;
        int left, right;
    } cases[] = {
        {Symbology::Code128, "A1001", 10, 10},
        {Symbology::Ean13, "6901234567892", 11, 7},
        {Symbology::Qr, "A1001", 4, 4},
    };
    const DotGrid grid = dotGridOf(203, QPointF(3.5, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(symbologyName(c.symbology).toStdString());
        const SymbolModules symbol = modulesOf(c.symbology, c.text);
        const std::optional<BarcodeShapes> shapes = layOutBarcode(symbol, QRectF(kBox), grid, false, c.text);
        ASSERT_TRUE(shapes);
        double left = 1e9, right = -1e9;
        for (const QRectF& bar : shapes->bars)
            left = std::min(left, bar.left()), right = std::max(right, bar.right());
        const double module = shapes->moduleDots * grid.pitch;
        const double corner = grid.origin.x() + std::ceil((kBox.left() - grid.origin.x()) / grid.pitch) * grid.pitch;
        EXPECT_NEAR((left - corner) / module, c.left, 0.2);
        EXPECT_NEAR((corner + symbol.width * module - right) / module, c.right, 0.2);
    }
}

// The smallest box holds the symbol at two dots a module wherever it lies; a dot less
// does not where the box starts just past a dot.
TEST(Barcode, TheSmallestBoxHoldsTwoDotModulesAnywhere)
{
    for (const int dpi : {203, 300}) {
        const SymbolModules symbol = modulesOf(Symbology::Code128, "ABCDEFGHIJ");
        EXPECT_EQ(symbol.width, 145 + 20);
        const double smallest = smallestBoxTwips(symbol, dpi);
        const DotGrid grid = dotGridOf(dpi);
        for (const double offset : {0.0, 0.01, grid.pitch / 2, grid.pitch - 0.01}) {
            SCOPED_TRACE(QString("%1 dpi, box %2 twips past a dot").arg(dpi).arg(offset).toStdString());
            const std::optional<BarcodeShapes> fits =
                layOutBarcode(symbol, QRectF(100 * grid.pitch + offset, 0, smallest, 600), grid, false, "");
            ASSERT_TRUE(fits);
            EXPECT_EQ(fits->moduleDots, kMinModuleDots);
        }
        EXPECT_FALSE(
            layOutBarcode(symbol, QRectF(100 * grid.pitch + 0.01, 0, smallest - grid.pitch, 600), grid, false, ""));
    }
    // 0.25 mm at 203 dpi, 0.17 mm at 300: a 10-character Code 128 with its quiet zones.
    EXPECT_NEAR(smallestBoxTwips(modulesOf(Symbology::Code128, "ABCDEFGHIJ"), 203) / 1440 * 25.4, 41.4, 0.1);
    EXPECT_NEAR(smallestBoxTwips(modulesOf(Symbology::Code128, "ABCDEFGHIJ"), 300) / 1440 * 25.4, 28.0, 0.1);
}

// The text under the bars is 6 points where the box leaves the bars 5 mm, else left off.
TEST(Barcode, TheTextUnderTheBarsIsLegibleOrLeftOff)
{
    const QImage with = draw(reportWith(Symbology::Code128, "A1001", true));
    const QImage without = draw(reportWith(Symbology::Code128, "A1001", false));
    ASSERT_TRUE(with.save(test::outputPath("barcode_code128_text.png")));
    EXPECT_GT(blankRowsInside(with), 0);  // the gap between the bars and the text
    EXPECT_EQ(blankRowsInside(without), 0);

    const SymbolModules symbol = modulesOf(Symbology::Code128, "A1001");
    const DotGrid grid = dotGridOf(203);
    const std::optional<BarcodeShapes> tall = layOutBarcode(symbol, QRectF(0, 0, 2880, 500), grid, true, "A1001");
    ASSERT_TRUE(tall);
    ASSERT_EQ(tall->texts.size(), 1);
    EXPECT_GE(tall->texts[0].fontSize, 6 * 20);
    const std::optional<BarcodeShapes> low = layOutBarcode(symbol, QRectF(0, 0, 2880, 420), grid, true, "A1001");
    ASSERT_TRUE(low);
    EXPECT_TRUE(low->texts.isEmpty());

    // libzint gives a QR code no text: it is drawn under the symbol, in the box.
    const QRect box(300, 200, 1440, 2000);
    const QImage qrWith = draw(reportWith(Symbology::Qr, "A1001", true, box));
    const QImage qrWithout = draw(reportWith(Symbology::Qr, "A1001", false, box));
    ASSERT_TRUE(qrWith.save(test::outputPath("barcode_qr_text.png")));
    const auto lowestInk = [](const QImage& image) {
        int y = image.height() - 1;
        while (y > 0 && !inkInRow(image, y))
            --y;
        return y;
    };
    EXPECT_GT(lowestInk(qrWith), lowestInk(qrWithout) + 10);
    EXPECT_LE(lowestInk(qrWith) * 1440 / 203, box.bottom());
}

// A box far wider than high still gets bars, inside the box.
TEST(Barcode, AFlatBoxKeepsTheSymbolInside)
{
    const QRect flat(300, 200, 2880, 150);
    const QImage image = draw(reportWith(Symbology::Code128, "A1001", true, flat));
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        if (inkInRow(image, y)) {
            ++rows;
            const int twips = y * 1440 / 203;
            EXPECT_GE(twips, flat.top() - 10);
            EXPECT_LE(twips, flat.bottom() + 10);
        }
    EXPECT_GT(rows, 15);
}

TEST(Barcode, WhatASymbologyCannotEncodeOrItsBoxCannotHoldDrawsNothing)
{
    const struct {
        Symbology symbology;
        QString text;
        QRect box;
    } cases[] = {
        {Symbology::Code128, "衬衫", kBox},
        {Symbology::Code128, "", kBox},
        {Symbology::Ean13, "6901234567890", kBox},  // wrong check digit
        {Symbology::Ean13, "690123456789", kBox},   // 12 digits: it would scan as 13
        {Symbology::Ean13, "12345", kBox},
        {Symbology::Ean13, "A01234567890", kBox},
        {Symbology::Qr, "", kBox},
        {Symbology::Code128, "A1001-LONGER-NUMBER", QRect(300, 200, 1700, 600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(symbologyName(c.symbology).toStdString() + " " + c.text.toStdString());
        const QImage image = draw(reportWith(c.symbology, c.text, true, c.box));
        for (int y = 0; y < image.height(); ++y)
            ASSERT_FALSE(inkInRow(image, y)) << y;
        if (c.box == kBox) {
            const EncodedSymbol code = encodeSymbol(c.symbology, c.text);
            EXPECT_FALSE(code.modules);
            EXPECT_FALSE(code.error.isEmpty());
        }
    }
}

TEST(Barcode, Ean13IsThirteenDigitsWithTheirCheckDigit)
{
    const struct {
        QString text;
        bool ean;
    } cases[] = {
        {"6901234567892", true},
        {"4006381333931", true},
        {"0000000000000", true},
        {"9780306406157", true},
        {"690123456789", false},    // 12 digits
        {"6901234567890", false},   // wrong check digit
        {"69012345678921", false},  // 14 digits
        {"690123456789a", false},
        {"６９０１２３４５６７８９２", false},  // full-width digits
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(isEan13(c.text), c.ean);
    }
    EXPECT_EQ(ean13CheckDigit("690123456789"), 2);
    EXPECT_EQ(ean13CheckDigit("69012345678"), -1);
}
