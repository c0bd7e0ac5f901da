#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "core/deployment.h"
#include "data/database.h"
#include "labels/fill_label.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "report/report_renderer.h"
#include "support/barcode_reader.h"
#include "support/test_paths.h"
#include "ui/fonts.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

constexpr int kDpi = 200;
constexpr double kPixelsPerTwip = kDpi / 1440.0;

// The pixel columns and rows that hold ink inside a rectangle given in twips.
std::optional<QRect> inkIn(const QImage& image, QRect twips)
{
    const QRect px(qRound(twips.left() * kPixelsPerTwip), qRound(twips.top() * kPixelsPerTwip),
                   qRound(twips.width() * kPixelsPerTwip), qRound(twips.height() * kPixelsPerTwip));
    QRect ink;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink.isNull() ? std::nullopt : std::optional<QRect>(ink);
}

QRect boxOf(const report::Control& c) { return QRect(c.left, c.top, c.width, c.height); }
int px(int twips) { return qRound(twips * kPixelsPerTwip); }

QImage render(const report::Report& label)
{
    const QSize page(label.leftMargin + label.width, label.topMargin + label.section(3)->height);
    return report::renderPageImage(label, report::ReportData::singleRow(), page, 0, kDpi);
}

class NewDeployment : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::installFontSubstitutions(); }
    void SetUp() override
    {
        QProcess setup;
        setup.start(QStringLiteral(BEXIL_BINARY_DIR "/bin/bexil-setup"),
                    {"init", "--admin-code", "888888", "--folder", dir.path()});
        setup.write("1234\n");
        setup.closeWriteChannel();
        ASSERT_TRUE(setup.waitForFinished(20000));
        ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
        db.emplace(data::Database::open(paths.databasePath(), core::readDeploymentSettings(paths).databasePassword));
    }
    // The label of a format as the print run prepares it right after the format was chosen.
    report::Report label(int listIndex, const QStringList& record)
    {
        const QString& format = formats::formatNames()[listIndex];
        CacheFieldWidths(*db, paths.iniPath(), format);
        report::Report t = designedTemplate(formats::templateIndexFor(listIndex));
        ApplyLayoutSettings(*db, paths.iniPath(), t, format);
        FillLabel(t, formats::templateIndexFor(listIndex), record, paths.iniPath());
        return t;
    }

    QTemporaryDir dir;
    core::Paths paths{dir.path()};
    std::optional<data::Database> db;
};

}  // namespace

// Every format of a deployment just made by bexil-setup, drawn: each field's short text
// starts at the left of its box, the price's whole part ends at the right of its box,
// the hundredths are smaller than the whole part and clear of the point.
TEST_F(NewDeployment, LabelsLookAsTheTemplatesAreDesigned)
{
    const QStringList record = {"A1", "衬衫", "广州", "L", "件", "棉", "14.28", "换季", "01", "02", "03"};
    for (int i = 0; i < formats::formatNames().size(); ++i) {
        SCOPED_TRACE(formats::formatNames()[i].toStdString());
        const report::Report t = label(i, record);
        const QImage image = render(t);
        ASSERT_TRUE(image.save(test::outputPath(QString("new_deployment_bq%1.png").arg(i + 1))));
        // No barcode until someone turns it on.
        EXPECT_FALSE(t.control(kBarcodeControl)->visible);
        EXPECT_TRUE(test::readBarcodes(image).isEmpty());
        for (int n = 1; n <= fieldNames().size(); ++n) {
            SCOPED_TRACE(fieldNames()[n - 1].toStdString());
            const report::Control& c = *t.control(controlName(n));
            const QRect box = boxOf(c).translated(t.leftMargin, t.topMargin);
            const std::optional<QRect> ink = inkIn(image, box);
            ASSERT_TRUE(ink);
            if (n == 7)
                EXPECT_LE(px(box.left() + box.width()) - ink->right(), px(90));
            else
                EXPECT_LE(ink->left() - px(box.left()), px(60));
        }

        // The whole part, the point and the hundredths, each drawn alone.
        const auto alone = [&](const char* name) {
            report::Report only = t;
            for (report::Control& c : only.section(3)->controls)
                if (c.name != name)
                    c.caption.clear();
            const report::Control& whole = *t.control("Label7");
            return inkIn(render(only), QRect(t.leftMargin, t.topMargin + whole.top, t.width, 2 * whole.height));
        };
        const std::optional<QRect> digits = alone("Label7");
        const std::optional<QRect> point = alone("Label12");
        const std::optional<QRect> cents = alone("Label13");
        ASSERT_TRUE(point && cents && digits);
        EXPECT_LT(cents->height(), digits->height() * 3 / 4);
        EXPECT_FALSE(point->adjusted(-1, -1, 1, 1).intersects(*cents)) << "the point touches the hundredths";
    }
}
