// The PDF a job sends, drawn by poppler (pdftoppm) and read by pdftotext, against the
// same drawing made by Qt's raster engine: what the printer gets is what was painted.
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "printers/job_pdf.h"
#include "support/pdf_pages.h"
#include "support/test_paths.h"

using bexil::printers::JobPdf;
using namespace bexil::test;

namespace {

// The unit of the drawings and the resolution at which pages are compared: at 150 dpi the 80 x 50
// mm page is about 472 x 295 pixels, and the coordinates below are chosen to fit in that.
constexpr int kDpi = 150;
const QPageLayout kPage(QPageSize(QSizeF(80, 50), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());

using Drawing = std::function<void(QPainter&)>;

// Runs the same drawing once for each page. The inner block ends the painter before finish() is
// called, so the last page's painting is complete when the document is closed.
QByteArray jobPdf(const Drawing& draw, int pages = 1)
{
    JobPdf pdf(kPage, 1200);
    {
        QPainter painter(&pdf);
        for (int i = 0; i < pages; ++i) {
            // The first page is already open when painting starts, so three pages take two calls
            // of newPage().
            if (i > 0)
                pdf.newPage();
            // Drawn in units of 1/150 inch, as into the image.
            painter.save();
            // 1200 / 150 = 8 device dots for each drawing unit. Without the save and restore
            // around it the factor would compound, to 64 on the second page, and fonts and pens
            // would leak from page to page.
            painter.scale(1200.0 / kDpi, 1200.0 / kDpi);
            draw(painter);
            painter.restore();
        }
    }
    return pdf.finish("job");
}

QImage rasterImage(const Drawing& draw)
{
    QImage image(kPage.fullRectPixels(kDpi).size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and any dark ones among them would count as painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// One drawing, run once into the image and once into the PDF. An empty `text` skips the pdftotext
// check, as for shapes or glyphs that are drawn as paths.
struct Case {
    const char* name;
    Drawing draw;
    QString text;  // what pdftotext must find
};

QFont font(const char* family, int pixels)
{
    QFont f(family);
    // A pixel size follows the painter's scale alone, so the text covers the same area in the 150
    // dpi image and on the 1200 dpi page. A point size would also follow each device's own
    // resolution.
    f.setPixelSize(pixels);
    // Hinting fits glyphs to the pixel grid of one resolution, which would make the two drawings
    // differ.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Line `line` of 600 distinct Chinese characters, 40 a line.
QString distinctCharacters(int line)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QChar(0x4E00 + line * 40 + i);
    return text;
}

const Case kCases[] = {
    {"shapes_under_a_matrix",
     [](QPainter& p) {
         p.setPen(QPen(Qt::black, 3));
         p.drawRect(QRect(20, 20, 200, 100));
         p.drawLine(QPoint(20, 150), QPoint(400, 250));
         p.save();
         p.translate(300, 60);
         p.rotate(30);
         p.scale(1.5, 0.8);
         p.setBrush(Qt::black);
         p.drawEllipse(QRect(0, 0, 80, 60));
         p.restore();
         p.setPen(QPen(Qt::black, 2));
         p.drawPolyline(QPolygon({QPoint(30, 270), QPoint(120, 200), QPoint(200, 280)}));
         QPainterPath curve;
         curve.moveTo(250, 280);
         curve.cubicTo(300, 150, 380, 350, 440, 200);
         p.setPen(QPen(Qt::black, 4, Qt::DashLine));
         p.setBrush(Qt::NoBrush);
         p.drawPath(curve);
     },
     {}},
    {"text_cut_by_nested_clips",
     [](QPainter& p) {
         p.setFont(font("DejaVu Sans", 40));
         p.save();
         p.setClipRect(QRect(10, 10, 400, 200));
         p.save();
         // The intersection leaves x from 10 to 300 and y from 10 to 45. The baseline is at 60, so
         // the lower part of the letters is lost. The restore after it brings back the outer clip,
         // under which the next line is drawn whole.
         p.setClipRect(QRect(0, 0, 300, 45), Qt::IntersectClip);  // cuts the line below in half
         p.drawText(QPointF(20, 60), "Cut here");
         p.restore();
         p.drawText(QPointF(20, 150), "A1001 whole");
         p.restore();
         p.drawText(QPointF(20, 260), "unclipped");
     },
     "A1001 whole"},
    {"chinese_text_from_a_fallback_font",
     [](QPainter& p) {
         p.setFont(font("DejaVu Sans", 36));
         p.drawText(QPointF(20, 60), "纯棉针织衫 XL");
         p.save();
         p.translate(40, 120);
         // Narrows the glyphs in x alone, so the font's matrix in the PDF has to carry unequal
         // scales.
         p.scale(0.7, 1);
         p.drawText(QPointF(0, 40), "¥128.50 广东");
         p.restore();
     },
     "纯棉针织衫 XL"},
    {"text_in_a_cff_font",
     [](QPainter& p) {
         p.setFont(font("C059", 40));
         p.drawText(QPointF(20, 60), "A1001 Cotton");
     },
     "A1001 Cotton"},
    {"type1_font_drawn_as_outlines",  // nothing to subset: the glyphs as filled paths
     [](QPainter& p) {
         p.setFont(font("Nimbus Sans", 40));
         p.drawText(QPointF(20, 60), "A1001 Cotton");
     },
     {}},
    {"translucent_fill_drawn_by_qt_as_an_image",
     [](QPainter& p) {
         p.setPen(Qt::NoPen);
         // Alpha 230 over white leaves a grey of about 25 of 255, dark enough to be compared like
         // the solid shapes.
         p.setBrush(QColor(0, 0, 0, 230));
         p.drawRect(QRect(50, 50, 200, 120));
     },
     {}},
    {"six_hundred_distinct_characters",
     [](QPainter& p) {
         // At 11 pixels, 40 characters take about 440 units from x = 10, and the last baseline is
         // 16 + 14 * 18 = 268, so the block fits the page. The text looked for is the last line,
         // whose characters lie well past the 256 that a one-byte code can number.
         p.setFont(font("WenQuanYi Zen Hei", 11));
         for (int line = 0; line < 15; ++line)
             p.drawText(QPointF(10, 16 + line * 18), distinctCharacters(line));
     },
     distinctCharacters(14)},
};

class JobPdfDrawing : public ::testing::TestWithParam<Case> {};

TEST_P(JobPdfDrawing, PopplerDrawsWhatThePainterDrew)
{
    const Case& c = GetParam();
    const QString path = keptPdf(jobPdf(c.draw), QStringLiteral("job_pdf_") + c.name);
    const DarkPixels d = compareDarkPixels(rasterImage(c.draw), popplerPage(path, kDpi));
    // Two blank pages would agree as well, so the comparison counts for something only when enough
    // was painted.
    ASSERT_GT(d.inFirst, 500);
    EXPECT_TRUE(d.agree()) << path.toStdString() << ": " << d.firstOnly << " of " << d.inFirst << " painted, "
                           << d.secondOnly << " of " << d.inSecond << " printed without a match";
    if (!c.text.isEmpty())
        EXPECT_TRUE(popplerText(path).contains(c.text)) << popplerText(path).toStdString();
}

// The case name becomes part of the test's name, where googletest accepts just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, JobPdfDrawing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A font sized in points is as large as Qt's own PDF writer makes it on a device of the
// same resolution.
TEST(JobPdf, TextSizedInPointsAsQtsPdfWriterDrawsIt)
{
    // Painted in device dots without a scale, unlike the other drawings, so that the point size is
    // converted by the device's own resolution: 14 points at 1200 dpi are about 233 dots.
    const auto draw = [](QPainter& p) {
        p.setFont(QFont("DejaVu Sans", 14));
        p.drawText(QPointF(150, 400), "A1001 衬衫");
    };
    JobPdf ours(kPage, 1200);
    {
        QPainter painter(&ours);
        draw(painter);
    }
    const QString oursPath = keptPdf(ours.finish("points"), "job_pdf_points");
    const QString qtsPath = outputPath("job_pdf_points_qt.pdf");
    {
        QPdfWriter qts(qtsPath);
        qts.setResolution(1200);
        qts.setPageLayout(kPage);
        QPainter painter(&qts);
        draw(painter);
    }
    const DarkPixels d = compareDarkPixels(popplerPage(qtsPath, kDpi), popplerPage(oursPath, kDpi));
    ASSERT_GT(d.inFirst, 200);
    EXPECT_TRUE(d.agree()) << d.firstOnly << " of " << d.inFirst << " of Qt's, " << d.secondOnly << " of " << d.inSecond
                           << " of ours without a match";
}

// Pages, the paper's size and the title as pdfinfo reads them, and text set in one
// font on many pages (one font object for the document).
TEST(JobPdf, PagesPaperAndTitleAsPdfinfoReadsThem)
{
    const QByteArray pdf = jobPdf(
        [](QPainter& p) {
            p.setFont(font("DejaVu Sans", 30));
            p.drawText(QPointF(20, 60), "Page");
        },
        3);
    const QString path = keptPdf(pdf, "job_pdf_pages");
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+3\\n"))) << out.toStdString();
    // 80 mm are 80 / 25.4 * 72 = 226.77 points and 50 mm are 141.73. The pattern leaves further
    // decimals open.
    EXPECT_TRUE(out.contains(QRegularExpression("Page size:\\s+226.77\\d* x 141.73\\d* pts"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("Title:\\s+job\\n"))) << out.toStdString();
    EXPECT_EQ(popplerText(path).count("Page"), 3);
    // Counted in the raw bytes of the file: three pages share one composite font, and no glyphs
    // are stored as Type 3 procedures.
    EXPECT_EQ(pdf.count("/Subtype/Type0"), 1);
    EXPECT_EQ(pdf.count("/Subtype/Type3"), 0);
}

}  // namespace

// A label drawn once and shown as `copies` pages, then a page of its own: pdfinfo counts
// them all, poppler draws every copy as the first and reads its text on each, and a copy
// adds to the file no more than its page object.
TEST(JobPdf, RepeatedPageAddsOnlyAPageObjectForEachCopy)
{
    const Drawing label = [](QPainter& p) {
        p.setFont(font("AR PL UMing CN", 30));
        p.drawText(QPointF(20, 60), "纯棉针织衫 A1001");
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(QRect(10, 10, 440, 260));
        // The bars start every 7 units and their widths go 3, 4, 5 in turn (x = 30, 37, 44),
        // leaving gaps of 4, 3 and 2, so a small shift or a change of width shows up as unmatched
        // pixels.
        for (int x = 30; x < 400; x += 7)
            p.fillRect(QRect(x, 150, 3 + x % 3, 80), Qt::black);
    };
    const auto document = [&](int copies) {
        JobPdf pdf(kPage, 1200);
        {
            QPainter painter(&pdf);
            painter.scale(1200.0 / kDpi, 1200.0 / kDpi);
            label(painter);
            // Called once the label is drawn and before the next page begins. The number is the
            // total of pages showing the label, not the extra ones: 20 copies and the page after
            // them make the 21 that pdfinfo counts. The painter's scale stays in force on that
            // next page.
            pdf.repeatPage(copies);
            pdf.newPage();
            painter.setFont(font("DejaVu Sans", 30));
            painter.drawText(QPointF(20, 60), "Next");
        }
        return pdf.finish("copies");
    };
    const QByteArray three = document(3);
    const QByteArray twenty = document(20);
    // The two documents differ by 20 - 3 = 17 copies, so the subtraction cancels the fonts, the
    // label's content and the last page, and leaves the cost of one copy.
    const double perCopy = double(twenty.size() - three.size()) / 17;
    EXPECT_LT(perCopy, 200) << three.size() << " bytes with 3 copies, " << twenty.size() << " with 20";

    const QString path = keptPdf(twenty, "job_pdf_copies");
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+21\\n"))) << out.toStdString();
    const QString text = popplerText(path);
    EXPECT_EQ(text.count("纯棉针织衫 A1001"), 20) << text.toStdString();
    EXPECT_TRUE(text.contains("Next"));
    // Page 20 is the last of the copies, just before the page that says "Next".
    const DarkPixels d = compareDarkPixels(rasterImage(label), popplerPage(path, kDpi, 20));
    ASSERT_GT(d.inFirst, 500);
    EXPECT_TRUE(d.agree()) << d.firstOnly << " of " << d.inFirst << " painted, " << d.secondOnly << " of " << d.inSecond
                           << " printed without a match";
}
