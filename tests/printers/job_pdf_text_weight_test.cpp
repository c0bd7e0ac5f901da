// The weight of text in a job's PDF as a label printer's driver rasterises it, against
// the renderer's own drawing of the same report: the ink of 1-bit pages at 203 dpi
// (Ghostscript, CUPS' raster path, and poppler), and bold text in faces without a bold
// face in the image and in the PDF.
#include <QPainter>
#include <gtest/gtest.h>

#include "printers/print_job.h"
#include "report/report_renderer.h"
#include "support/pdf_pages.h"
#include "support/test_paths.h"
#include "ui/fonts.h"

using namespace bexil;
using namespace bexil::test;

namespace {

const QSize kPageTwips(4536, 2835);  // 80 x 50 mm

report::Control text(QRect box, const QString& family, double points, const QString& caption, int weight = 400)
{
    report::Control c;
    c.name = caption;
    c.left = box.left();
    c.top = box.top();
    c.width = box.width();
    c.height = box.height();
    c.caption = caption;
    c.hasOwnFont = true;
    c.font = report::FontSpec{family, points};
    c.font.weight = weight;
    return c;
}

report::Report page(const QList<report::Control>& controls)
{
    report::Report r;
    r.leftMargin = r.topMargin = r.rightMargin = r.bottomMargin = 0;
    r.width = kPageTwips.width();
    r.sections = {
        report::Section{"Section1", report::SectionKind::Detail, kPageTwips.height(), false, false, controls}};
    return r;
}

QString jobPdfOf(const report::Report& r, const QString& name)
{
    printers::PrintJobRequest job;
    job.title = name;
    job.paper = printers::Paper{"80x50mm", "Custom.80x50mm", 257, 800, 500};
    const QByteArray pdf = printers::jobDocument(job, [&](QPainter& painter, const report::PageDevice& device) {
        report::renderAllPages(painter, device, r, report::ReportData::singleRow(), kPageTwips);
    });
    return keptPdf(pdf, name);
}

int imageInk(const report::Report& r, int dpi)
{
    return inkOf(report::renderPageImage(r, report::ReportData::singleRow(), kPageTwips, 0, dpi));
}

class JobPdfTextWeight : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::installFontSubstitutions(); }
};

// A label's fields in both fonts, small and large, with the dense characters that filled
// in when glyphs were filled by any part of a pixel.
TEST_F(JobPdfTextWeight, TextAt203DpiOneBitHasTheRenderersInkAndReadsAsText)
{
    const QStringList fields = {"纯棉针织衫 混纺织物", "A1001 广东广州", "¥128.50 XL 件", "标签打印统计 季末促销"};
    const report::Report r = page({
        text({100, 100, 4300, 400}, "宋体", 9, fields[0]),
        text({100, 550, 4300, 500}, "黑体", 12, fields[1]),
        text({100, 1150, 4300, 700}, "宋体", 20, fields[2]),
        text({100, 1950, 4300, 800}, "黑体", 18, fields[3]),
    });
    const QString path = jobPdfOf(r, "job_pdf_text_weight_203");
    const int rendered = imageInk(r, 203);
    ASSERT_GT(rendered, 2000);
    for (const auto& [rasteriser, ink] : {std::pair{"ghostscript", inkOf(ghostscriptMonoPage(path, 203))},
                                          std::pair{"poppler", inkOf(popplerMonoPage(path, 203))}}) {
        EXPECT_NEAR(double(ink) / rendered, 1.0, 0.10)
            << rasteriser << ": " << ink << " dots of ink, the renderer " << rendered << ", " << path.toStdString();
    }
    const QString read = popplerText(path);
    for (const QString& field : fields)
        EXPECT_TRUE(read.contains(field)) << read.toStdString();
}

// Bold in AR PL UMing (a light face) and WenQuanYi Zen Hei (a medium one), neither with a
// bold face: heavier than regular in the renderer's image and in the PDF alike, at 300 dpi.
TEST_F(JobPdfTextWeight, BoldIsHeavierThanRegularInTheImageAndInThePdf)
{
    for (const char* family : {"宋体", "黑体"}) {
        const auto drawn = [&](int weight) {
            return page({text({100, 300, 4300, 700}, family, 20, "标签打印统计 代码 打印总数 128", weight)});
        };
        const report::Report regular = drawn(400), bold = drawn(700);
        const double inImage = double(imageInk(bold, 300)) / imageInk(regular, 300);
        const QString boldPdf = jobPdfOf(bold, QStringLiteral("job_pdf_bold_%1").arg(family));
        const int boldInPdf = inkOf(popplerPage(boldPdf, 300));
        const double inPdf = double(boldInPdf) / inkOf(popplerPage(jobPdfOf(regular, "job_pdf_regular"), 300));
        EXPECT_GT(inImage, 1.25) << family;
        EXPECT_GT(inPdf, 1.25) << family;
        EXPECT_NEAR(double(boldInPdf) / imageInk(bold, 300), 1.0, 0.10) << family;
        EXPECT_TRUE(popplerText(boldPdf).contains("标签打印统计")) << family;
    }
}

}  // namespace
