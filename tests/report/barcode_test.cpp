// The barcode control as the renderer draws it, read back by zbarimg.
#include <gtest/gtest.h>

#include "report/barcode_symbol.h"
#include "report/report_renderer.h"
#include "support/barcode_reader.h"
#include "support/test_paths.h"

using namespace bexil;
using namespace bexil::report;

namespace {

// At this resolution a pixel is 1440 / 200 = 7.2 twips, so the box below covers 400 x 150 pixels.
constexpr int kDpi = 200;
const QRect kBox(300, 200, 2880, 1080);  // twips: 51 x 19 mm

Report reportWith(Symbology symbology, const QString& text, bool humanReadable, QRect box = kBox)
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
    // QRect::bottom() is top + height - 1, 1279 for kBox, so the section is 1479 twips high and
    // leaves white paper under the symbol.
    detail.height = box.bottom() + 200;
    detail.controls = {c};
    Report r;
    // Without margins a control's place in the section is its place on the paper, so ink rows can
    // be compared with the box directly.
    r.leftMargin = r.topMargin = r.rightMargin = r.bottomMargin = 0;
    r.width = box.right() + 300;
    r.sections = {detail};
    return r;
}

QImage draw(const Report& r)
{
    return renderPageImage(r, ReportData::singleRow(), QSize(r.width, r.sections[0].height), 0, kDpi);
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

}  // namespace

TEST(Barcode, EverySymbologyReadsBackAsItsText)
{
    const struct {
        Symbology symbology;
        QString text;
        QString read;
    } cases[] = {
        {Symbology::Code128, "A1001-x/9", "A1001-x/9"},
        {Symbology::Code128, "690123456789", "690123456789"},
        {Symbology::Ean13, "690123456789", "6901234567892"},  // the check digit computed
        {Symbology::Ean13, "4006381333931", "4006381333931"},
        {Symbology::Qr, "A1001", "A1001"},
        {Symbology::Qr, "衬衫-A1", "衬衫-A1"},
    };
    for (const auto& c : cases)
        for (const bool text : {true, false}) {
            SCOPED_TRACE(symbologyName(c.symbology).toStdString() + " " + c.text.toStdString() + (text ? " text" : ""));
            const QImage image = draw(reportWith(c.symbology, c.text, text));
            // Comparing whole lists also fails when no symbol or a second one is read.
            EXPECT_EQ(test::readBarcodes(image), QStringList{c.read});
        }
}

TEST(Barcode, TheTextUnderTheBarsShowsOnlyWhenAsked)
{
    const QImage with = draw(reportWith(Symbology::Code128, "A1001", true));
    const QImage without = draw(reportWith(Symbology::Code128, "A1001", false));
    ASSERT_TRUE(with.save(test::outputPath("barcode_code128_text.png")));
    EXPECT_GT(blankRowsInside(with), 0);  // the gap between the bars and the text
    EXPECT_EQ(blankRowsInside(without), 0);

    // libzint gives a QR code no text: it is drawn under the symbol, in the box.
    const QRect tall(300, 200, 1440, 2000);
    const QImage qrWith = draw(reportWith(Symbology::Qr, "A1001", true, tall));
    const QImage qrWithout = draw(reportWith(Symbology::Qr, "A1001", false, tall));
    ASSERT_TRUE(qrWith.save(test::outputPath("barcode_qr_text.png")));
    const auto lowestInk = [](const QImage& image) {
        int y = image.height() - 1;
        while (y > 0 && !inkInRow(image, y))
            --y;
        return y;
    };
    // Ten rows are 72 twips, so a shift of a row or two in the symbol's lower edge does not pass
    // for text.
    EXPECT_GT(lowestInk(qrWith), lowestInk(qrWithout) + 10);
    // The integer division rounds down: with tall.bottom() at 2199, row 305 gives 2196 and passes,
    // row 306 gives 2203 and fails.
    EXPECT_LE(lowestInk(qrWith) * 1440 / kDpi, tall.bottom());
}

// A box far wider than high still gets readable bars, drawn to fit the box.
TEST(Barcode, AFlatBoxKeepsTheSymbolInside)
{
    const QRect flat(300, 200, 2880, 150);
    const QImage image = draw(reportWith(Symbology::Code128, "A1001", false, flat));
    for (int y = 0; y < image.height(); ++y)
        if (inkInRow(image, y)) {
            const int twips = y * 1440 / kDpi;
            // Ten twips allow little more than one pixel of rounding: rows 27 (194) to 49 (352)
            // pass for the box's 200 to 349, rows 26 (187) and 50 (360) fail.
            EXPECT_GE(twips, flat.top() - 10);
            EXPECT_LE(twips, flat.bottom() + 10);
        }
}

TEST(Barcode, WhatASymbologyCannotEncodeIsAnErrorAndDrawsNothing)
{
    // The EAN-13 texts fail for different reasons: a last digit 0 where 2 belongs, too few digits,
    // and a letter among twelve characters.
    const struct {
        Symbology symbology;
        QString text;
    } cases[] = {
        {Symbology::Code128, "衬衫"}, {Symbology::Code128, ""},           {Symbology::Ean13, "6901234567890"},
        {Symbology::Ean13, "12345"},  {Symbology::Ean13, "A01234567890"}, {Symbology::Qr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(symbologyName(c.symbology).toStdString() + " " + c.text.toStdString());
        const EncodedBarcode code = encodeBarcode(c.symbology, c.text, true, kBox.size());
        EXPECT_FALSE(code.shapes);
        EXPECT_FALSE(code.error.isEmpty());
        // The text is asked for as well, so a failed symbol must not leave its text standing alone
        // on the page.
        const QImage image = draw(reportWith(c.symbology, c.text, true));
        for (int y = 0; y < image.height(); ++y)
            ASSERT_FALSE(inkInRow(image, y)) << y;
    }
}

TEST(Barcode, Ean13CheckDigits)
{
    // All zeros give the check digit 0, not 10. Full-width digits count as digits for
    // QChar::isDigit, so a test by that alone would let them through.
    const struct {
        QString text;
        std::optional<QString> ean;
    } cases[] = {
        {"690123456789", "6901234567892"},
        {"6901234567892", "6901234567892"},
        {"400638133393", "4006381333931"},
        {"000000000000", "0000000000000"},
        {"978030640615", "9780306406157"},
        {"6901234567890", std::nullopt},   // wrong check digit
        {"69012345678", std::nullopt},     // 11 digits
        {"69012345678921", std::nullopt},  // 14 digits
        {"69012345678a", std::nullopt},
        {"６９０１２３４５６７８９", std::nullopt},  // full-width digits
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ean13Of(c.text), c.ean);
    }
    // The weights 1 and 3 alternate from the left: 26 + 3 * 34 = 128, and 2 more reach the next
    // multiple of ten.
    EXPECT_EQ(ean13CheckDigit("690123456789"), 2);
    EXPECT_EQ(ean13CheckDigit("69012345678"), -1);
}
