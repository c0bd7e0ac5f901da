#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/ini_file.h"
#include "labels/fill_label.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "report/report_renderer.h"
#include "support/test_paths.h"
#include "ui/fonts.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

// Dark pixels in a rectangle given in twips, for an image at 200 dpi.
int darkPixels(const QImage& image, QRect twips)
{
    const double s = 200 / 1440.0;
    const QRect px(qRound(twips.left() * s), qRound(twips.top() * s), qRound(twips.width() * s),
                   qRound(twips.height() * s));
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

}  // namespace

// Every format filled with one record and drawn at the label's size, margins 0 (the
// state after a format without layout settings). The images stay in the test output.
TEST(LabelRender, EveryFormatDrawsItsFieldsWhereTheDesignPutsThem)
{
    ui::installFontSubstitutions();
    QTemporaryDir dir;
    const QString ini = dir.filePath("bexil.ini");
    const QStringList texts = {"A1001", "纯棉针织衫", "广东广州", "XL", "件", "100%棉",
                               "128.5", "换季",       "01",       "02", "03"};
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        const report::Report design = designedTemplate(t);
        for (int n = 1; n <= 11; ++n)
            core::WriteIni(ini, "格式", fieldNames()[n - 1], design.control(controlName(n))->width);
        report::Report label = design;
        label.leftMargin = label.topMargin = label.rightMargin = label.bottomMargin = 0;
        FillLabel(label, t, texts, ini);
        const QSize page(label.width, label.section(3)->height);
        const QImage image = report::renderPageImage(label, report::ReportData::singleRow(), page, 0, 200);
        ASSERT_TRUE(image.save(test::outputPath(QString("label_bq%1.png").arg(t + 1))));
        for (const char* name : {"Label1", "Label2", "Label7", "Label12", "Label13", "Label11"}) {
            const report::Control& c = *label.control(name);
            EXPECT_GT(darkPixels(image, QRect(c.left, c.top, c.width, c.height)), 5) << name;
        }
    }
}

// A name too long for its box in format 4 (three lines at 9 pt) stays above 规格 and
// 单位, the fields below it, and still shows on two lines there.
TEST(LabelRender, ALongNameStaysAboveTheNextField)
{
    ui::installFontSubstitutions();
    QTemporaryDir dir;
    const QString ini = dir.filePath("bexil.ini");
    report::Report label = designedTemplate(3);
    for (int n = 1; n <= 11; ++n)
        core::WriteIni(ini, "格式", fieldNames()[n - 1], label.control(controlName(n))->width);
    label.leftMargin = label.topMargin = label.rightMargin = label.bottomMargin = 0;
    FillLabel(label, 3, {"", "真丝衬衫（女）加长款式", "", "", "", "", "", "", "", "", ""}, ini);
    const QImage image = report::renderPageImage(label, report::ReportData::singleRow(),
                                                 QSize(label.width, label.section(3)->height), 0, 200);
    ASSERT_TRUE(image.save(test::outputPath("label_bq4_long_name.png")));
    const report::Control& name = *label.control("Label2");
    const int below = label.control("Label4")->top;
    EXPECT_EQ(darkPixels(image, QRect(name.left, below, name.width, label.control("Label4")->height)), 0);
    const int middle = (name.top + below) / 2;
    EXPECT_GT(darkPixels(image, QRect(name.left, name.top, name.width, middle - name.top)), 20);
    EXPECT_GT(darkPixels(image, QRect(name.left, middle, name.width, below - middle)), 20);
}
