#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include "report/report_renderer.h"
#include "support/test_paths.h"
#include "ui/fonts.h"

using namespace bexil::report;

namespace {

// Dark pixels inside a rectangle given in twips (image at 96 dpi: 15 twips a pixel).
int darkPixels(const QImage& image, QRect twips)
{
    const QRect px(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

Control label(const QString& name, QRect box, const QString& caption, Alignment a = Alignment::Left)
{
    Control c;
    c.name = name;
    c.left = box.left();
    c.top = box.top();
    c.width = box.width();
    c.height = box.height();
    c.caption = caption;
    c.alignment = a;
    c.hasOwnFont = true;
    c.font = FontSpec{"黑体", 24};
    return c;
}

// One detail section at the paper's corner (all margins 0).
Report page(QList<Control> controls)
{
    Report r;
    r.leftMargin = r.topMargin = r.rightMargin = r.bottomMargin = 0;
    r.width = 6000;
    r.sections = {Section{"Section1", SectionKind::Detail, 6000, false, false, controls}};
    return r;
}

class ReportRenderer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bexil::ui::installFontSubstitutions(); }
};

}  // namespace

TEST_F(ReportRenderer, DrawsCaptionsInsideTheirBoxInTheirAlignment)
{
    const QImage img = renderPageImage(page({label("Left", QRect(0, 0, 3000, 600), "88"),
                                             label("Right", QRect(0, 1500, 3000, 600), "88", Alignment::Right),
                                             label("Centre", QRect(0, 3000, 3000, 600), "88", Alignment::Center)}),
                                       ReportData::singleRow(), QSize(6000, 6000));
    img.save(bexil::test::outputPath("report_alignment.png"));
    // Left: ink in the first third, none in the last third; right the other way round.
    EXPECT_GT(darkPixels(img, QRect(0, 0, 1000, 600)), 20);
    EXPECT_EQ(darkPixels(img, QRect(2000, 0, 1000, 600)), 0);
    EXPECT_EQ(darkPixels(img, QRect(0, 1500, 1000, 600)), 0);
    EXPECT_GT(darkPixels(img, QRect(2000, 1500, 1000, 600)), 20);
    EXPECT_EQ(darkPixels(img, QRect(0, 3000, 900, 600)), 0);
    EXPECT_GT(darkPixels(img, QRect(1000, 3000, 1000, 600)), 20);
    // Nothing outside the controls' boxes.
    EXPECT_EQ(darkPixels(img, QRect(3100, 0, 2800, 6000)), 0);
}

TEST_F(ReportRenderer, WrapsWithinTheWidthAndCutsAtTheHeight)
{
    // Twelve characters in a box two characters wide: six lines of 24 pt (480 twips each).
    const QString text = QStringLiteral("商品吊牌商品吊牌商品吊牌");
    const QImage cut =
        renderPageImage(page({label("L", QRect(0, 0, 1100, 1000), text)}), ReportData::singleRow(), QSize(6000, 6000));
    const QImage tall =
        renderPageImage(page({label("L", QRect(0, 0, 1100, 3000), text)}), ReportData::singleRow(), QSize(6000, 6000));
    EXPECT_GT(darkPixels(cut, QRect(0, 0, 1100, 450)), 20);      // first line
    EXPECT_GT(darkPixels(cut, QRect(0, 500, 1100, 450)), 20);    // second line
    EXPECT_EQ(darkPixels(cut, QRect(0, 1005, 6000, 4900)), 0);   // cut at the height
    EXPECT_GT(darkPixels(tall, QRect(0, 1500, 1100, 900)), 20);  // further lines when tall enough
    EXPECT_EQ(darkPixels(tall, QRect(1150, 0, 4800, 6000)), 0);  // never beyond the width

    // A word wider than its box is neither broken nor cut at the sides: a right-aligned
    // price runs out to the left, every digit kept, still on one line.
    const QImage price = renderPageImage(page({label("P", QRect(3000, 0, 1000, 600), "99999", Alignment::Right)}),
                                         ReportData::singleRow(), QSize(6000, 6000));
    price.save(bexil::test::outputPath("report_long_price.png"));
    EXPECT_GT(darkPixels(price, QRect(2000, 0, 900, 600)), 20);
    EXPECT_EQ(darkPixels(price, QRect(4050, 0, 1900, 600)), 0);

    // A font taller than its box keeps its first line whole: the price's decimal point
    // (23 pt in a box 225 twips high) sits below the box's height.
    Control point = label("Dot", QRect(0, 0, 555, 225), ".");
    point.font.pointSize = 23;
    const QImage dot = renderPageImage(page({point}), ReportData::singleRow(), QSize(6000, 6000));
    EXPECT_GT(darkPixels(dot, QRect(0, 225, 555, 400)), 4);

    // No width, no height or no font size: nothing drawn.
    Control sizeless = label("S", QRect(0, 0, 3000, 600), "88");
    sizeless.font.pointSize = 0;
    const QImage none =
        renderPageImage(page({label("W", QRect(0, 0, 0, 600), "88"), label("H", QRect(0, 0, 600, 0), "88"), sizeless}),
                        ReportData::singleRow(), QSize(6000, 6000));
    EXPECT_EQ(darkPixels(none, QRect(0, 0, 6000, 6000)), 0);
}

TEST_F(ReportRenderer, DrawsLinesRectanglesAndMargins)
{
    Control line;
    line.kind = ControlKind::Line;
    line.left = 15;
    line.top = 300;
    line.width = 3000;
    Control rect;
    rect.kind = ControlKind::Rectangle;
    rect.left = 0;
    rect.top = 1500;
    rect.width = 1500;
    rect.height = 600;
    Report r = page({line, rect});
    r.leftMargin = 1440;
    r.topMargin = 720;
    const QImage img = renderPageImage(r, ReportData::singleRow(), QSize(6000, 6000));
    EXPECT_GT(darkPixels(img, QRect(1455, 990, 3000, 60)), 150);  // the line, margins added
    EXPECT_EQ(darkPixels(img, QRect(0, 0, 1440, 6000)), 0);       // left margin stays empty
    EXPECT_GT(darkPixels(img, QRect(1440, 2220, 30, 600)), 10);   // left edge of the rectangle
    EXPECT_EQ(darkPixels(img, QRect(1600, 2350, 1200, 300)), 0);  // not filled
}

TEST_F(ReportRenderer, PdfCarriesTextBoxValuesPlaceholdersAndCaptionsAsText)
{
    Report r;
    r.width = 6705;
    Control pageNo;
    pageNo.caption = "page %p of %P";
    pageNo.width = 3000;
    pageNo.height = 300;
    Control code;
    code.kind = ControlKind::TextBox;
    code.dataField = "识别代码";
    code.width = 1440;
    code.height = 300;
    Control qty = code;
    qty.dataField = "打印数量";
    r.sections = {Section{"Section4", SectionKind::ReportHeader, 400, false, false, {pageNo}},
                  Section{"Section6", SectionKind::GroupHeader, 400, false, false, {code}},
                  Section{"Section1", SectionKind::Detail, 400, false, false, {qty}},
                  Section{"Section3", SectionKind::PageFooter, 400, false, false, {}}};
    ReportData data;
    data.groups = {Group{{{"识别代码", "100001"}}, {{{"打印数量", 2.5}}, {{"打印数量", 3}}}}};

    const QString path = bexil::test::outputPath("report_grouped.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 30, 20, 20), QPageLayout::Millimeter);  // the writer's own margins
        QPainter painter(&pdf);
        EXPECT_EQ(renderAllPages(painter, pagesOf(pdf), r, data, QSize(11906, 16838)), 1);
    }
    QProcess p;
    p.start("pdftotext", {path, "-"});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("page 1 of 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("100001"));
    EXPECT_TRUE(text.contains("2.5"));
    EXPECT_TRUE(text.contains("3"));

    // Placed from the paper's corner: report margin 1440 twips = 72 pt, the device's margins ignored.
    QProcess bbox;
    bbox.start("pdftotext", {"-bbox", path, "-"});
    ASSERT_TRUE(bbox.waitForFinished(10000));
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>100001</word>)re");
    const QRegularExpressionMatch m = word.match(QString::fromUtf8(bbox.readAllStandardOutput()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), 72, 2);
    EXPECT_NEAR(m.captured(2).toDouble(), 72 + 20, 4);  // top margin + report header
}

TEST_F(ReportRenderer, NothingIsDrawnPastThePageOnALargerPaper)
{
    // A label page of 4536 x 3402 twips on A4 paper (as a preview's paper may be larger):
    // the text that runs over the page's bottom edge stops there.
    const QSize labelPage(4536, 3402);
    const QString path = bexil::test::outputPath("report_clipped.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        renderAllPages(painter, pagesOf(pdf), page({label("L", QRect(300, 3100, 3000, 1200), "A1001")}),
                       ReportData::singleRow(), labelPage);
    }
    QProcess p;
    p.start("pdftoppm", {"-r", "96", "-png", "-singlefile", path, path});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QImage image(path + ".png");
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(darkPixels(image, QRect(0, 3100, 4536, 302)), 20);
    EXPECT_EQ(darkPixels(image, QRect(0, 3402 + 15, 6000, 2000)), 0);
}
