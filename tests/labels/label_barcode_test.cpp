// The barcode of 货号 on the labels of every format, as the print run prepares them.
#include <QFile>
#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "labels/fill_label.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "printers/papers.h"
#include "printers/print_job.h"
#include "report/report_renderer.h"
#include "support/barcode_reader.h"
#include "support/label_queue.h"
#include "support/pdf_pages.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"
#include "support/test_printer.h"
#include "ui/fonts.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

// Positions in kBarcodeKinds.
constexpr int kLinear = 0;
constexpr int kQr = 1;

// A test first calls turnOn to store the barcode's settings, then prepared to apply them and fill
// in a record, then render to get a picture to scan. The templates belong to the fixture and are
// reused, so each call of prepared has to bring a label fully up to date, whatever the call before
// left on it.
class LabelBarcode : public ::testing::Test {
protected:
    // Needed once for the process, before the first label is drawn.
    static void SetUpTestSuite() { ui::installFontSubstitutions(); }
    // Laid out as a new deployment is, clear of the barcode's box.
    void SetUp() override
    {
        // The fill step takes its widths from the ini file, and a field whose key is missing there
        // becomes zero wide.
        test::writeDesignedFieldWidths(ini());
        seedLayoutSettings(dep.db(), ini());
    }
    QString ini() const { return dep.paths().iniPath(); }
    // Turns the format's barcode on where the panel first shows it: its designed place.
    void turnOn(int listIndex, const BarcodeChoices& choices)
    {
        // No barcode row has been saved yet at a first call, but the panel still offers a place,
        // so the values can be dereferenced.
        const PanelValues at =
            LoadFieldSetting(dep.db(), formats::formatNames()[listIndex], kBarcodeField, templates, listIndex);
        ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), formats::formatNames()[listIndex], true, *at.left, *at.top,
                                        *at.size, *at.width, choices));
    }
    // Returns the fixture's own template, not a copy: the next call for the same format changes it
    // under the caller. The layout settings go on before the fill, because the fill places the
    // price's fraction and limits the name's height by where the other fields then stand.
    report::Report& prepared(int listIndex, const QString& itemNumber)
    {
        report::Report& t = templates.forListIndex(listIndex);
        ApplyLayoutSettings(dep.db(), ini(), t, formats::formatNames()[listIndex]);
        FillLabel(t, formats::templateIndexFor(listIndex),
                  {itemNumber, "纯棉针织衫", "广东广州", "XL", "件", "100%棉", "128.5", "换季", "01", "02", "03"},
                  ini());
        return t;
    }
    // The renderer's own 1-bit image at the label's printer resolution, as a thermal head prints it.
    QImage render(report::Report label, int dpi = 203)
    {
        // The label was passed by value, so the resolution set here does not reach the shared
        // template.
        label.dotsPerInch = dpi;
        // The page is just large enough for the margins and the label itself.
        const QSize page(label.leftMargin + label.width, label.topMargin + label.section(3)->height);
        return test::oneBit(report::renderPageImage(label, report::ReportData::singleRow(), page, 0, dpi));
    }

    test::TempDeployment dep;
    LabelTemplates templates;
};

}  // namespace

TEST_F(LabelBarcode, EveryFormatAndSymbologyReadsBackAsTheItemNumber)
{
    // A 13-digit number becomes EAN-13 only if its last digit checks. For 690123456789 the
    // weighted sum is 128, so the check digit is 2: the number ending in 2 is EAN-13 and the one
    // ending in 0 falls back to Code 128. Under the QR choice the digits make no difference.
    const struct {
        BarcodeChoices choices;
        QString itemNumber;
        QString read;
        report::Symbology symbology;
    } cases[] = {
        {{kLinear, true}, "A1001-x", "A1001-x", report::Symbology::Code128},
        {{kLinear, true}, "ABCDEFGHIJ", "ABCDEFGHIJ", report::Symbology::Code128},
        {{kLinear, false}, "6901234567892", "6901234567892", report::Symbology::Ean13},
        {{kLinear, true}, "690123456789", "690123456789", report::Symbology::Code128},    // 12 digits
        {{kLinear, true}, "6901234567890", "6901234567890", report::Symbology::Code128},  // not a valid EAN-13
        {{kQr, true}, "衬衫A1", "衬衫A1", report::Symbology::Qr},
        {{kQr, false}, "6901234567892", "6901234567892", report::Symbology::Qr},
    };
    for (int i = 0; i < formats::formatNames().size(); ++i)
        for (const auto& c : cases)
            for (const int dpi : {203, 300}) {
                SCOPED_TRACE(
                    QString("%1 %2 %3 dpi").arg(formats::formatNames()[i], c.itemNumber).arg(dpi).toStdString());
                // Repeated for each case, since the kind and the text choice are kept once in the
                // ini file and not per format.
                turnOn(i, c.choices);
                report::Report& label = prepared(i, c.itemNumber);
                // Set before the refusal is asked for, so that the label is judged at the
                // resolution it is then drawn at.
                label.dotsPerInch = dpi;
                EXPECT_EQ(label.control(kBarcodeControl)->symbology, c.symbology);
                EXPECT_EQ(barcodeRefusal(label), "");
                const QImage image = render(label, dpi);
                // Saved before the scan, so a failed one can be looked at. Cases with the same
                // symbology share a name, and the last picture stays.
                image.save(
                    test::outputPath(QString("barcode_bq%1_%2_%3dpi.png").arg(i + 1).arg(int(c.symbology)).arg(dpi)));
                EXPECT_EQ(test::readBarcodes(image), QStringList{c.read});
            }
}

// What a till scans is the 货号 itself: sent through the label queue, the received job's
// barcode reads back as the 货号, character for character.
TEST_F(LabelBarcode, TheReceivedJobScansAsTheItemNumber)
{
    test::TestPrinter& tp = test::TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    printers::PrintJobRequest job;
    job.printer = tp.labelQueue();
    // 100 x 50 mm is the 5669 x 2835 twips given to the renderer below.
    job.paper = printers::paperNamed(printers::printerPapers(job.printer), "100x50mm");
    ASSERT_TRUE(job.paper.isValid());
    turnOn(4, {});
    // Twelve digits would come back as thirteen if a check digit or a leading zero were added on
    // the way, and the lower-case x would show a change of case.
    for (const QString item : {"690123456789", "6901234567892", "6901234567890", "K001-x"}) {
        SCOPED_TRACE(item.toStdString());
        // A copy, so the queue's resolution does not stay on the shared template.
        report::Report label = prepared(4, item);
        label.dotsPerInch = 300;  // the label queue's
        ASSERT_EQ(barcodeRefusal(label), "");
        // The unique title is what the received job is looked up by.
        job.title = test::TestPrinter::uniqueTitle("bq5");
        const printers::PrintJobResult sent =
            printers::printPages(job, [&](QPainter& painter, const report::PageDevice& device) {
                report::renderAllPages(painter, device, label, report::ReportData::singleRow(), QSize(5669, 2835));
            });
        ASSERT_TRUE(sent.accepted()) << sent.error.toStdString();
        const auto received = tp.waitForJob(job.printer, job.title);
        ASSERT_TRUE(received);
        EXPECT_EQ(test::readBarcodesInPdf(received->document), QStringList{item});
    }
}

TEST_F(LabelBarcode, TurnedOffTheLabelHasNoBarcodeAgain)
{
    turnOn(2, {});
    // Scanned once while on, so that the empty result after turning it off means something.
    ASSERT_EQ(test::readBarcodes(render(prepared(2, "A1001"))), QStringList{"A1001"});
    // Empty place and size are accepted here: the rule that height and width must be above 0
    // applies to a barcode that is turned on.
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), formats::formatNames()[2], false, "", "", "", "", {}));
    EXPECT_FALSE(barcodeOn(dep.db(), formats::formatNames()[2]));
    EXPECT_TRUE(test::readBarcodes(render(prepared(2, "A1001"))).isEmpty());
    // The control stays in the template and is only hidden, which lets the same template show it
    // again later.
    EXPECT_FALSE(prepared(2, "A1001").control(kBarcodeControl)->visible);
}

TEST_F(LabelBarcode, AnItemNumberTheSymbologyCannotEncodeIsRefusedByName)
{
    // The default choices are the linear kind with its text shown.
    turnOn(4, {});
    EXPECT_TRUE(barcodeRefusal(prepared(4, "A1001")).isEmpty());
    // The message goes on in brackets with a reason, so just its beginning is compared.
    EXPECT_TRUE(barcodeRefusal(prepared(4, "衬衫1")).startsWith("货号\"衬衫1\"无法编成Code 128码,未打印("));
    EXPECT_EQ(barcodeRefusal(prepared(4, "")), "货号为空,无法编成Code 128码,未打印");
    // The item number refused a moment ago is accepted as QR, which can hold Chinese text: the
    // refusal depends on the kind chosen.
    turnOn(4, {kQr, true});
    EXPECT_TRUE(barcodeRefusal(prepared(4, "衬衫1")).isEmpty());
    // Off, any 货号 prints.
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), formats::formatNames()[4], false, "", "", "", "", {}));
    EXPECT_TRUE(barcodeRefusal(prepared(4, "")).isEmpty());
}

TEST_F(LabelBarcode, TheChoicesLiveInTheIniFileAndTheRowInRptset)
{
    EXPECT_FALSE(barcodeOn(dep.db(), formats::formatNames()[0]));
    // Read before anything was saved, so these are the values a new deployment starts with.
    const BarcodeChoices shipped = readBarcodeChoices(ini());
    EXPECT_EQ(shipped.kind, kLinear);
    EXPECT_TRUE(shipped.humanReadable);
    ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini(), formats::formatNames()[0], true, "100", "200", "600", "2000",
                                    {kQr, false}));
    // The kind is stored as its position, 1 for QR, and the text choice as 0 or 1.
    EXPECT_EQ(core::ReadIni(ini(), "格式", "条码码制"), "1");
    EXPECT_EQ(core::ReadIni(ini(), "格式", "条码文字"), "0");
    // The barcode uses the 字号 column for its height: the 600 saved here is the control's height
    // below. The texts handed over come back as numbers.
    EXPECT_EQ(dep.db()
                  .query("select 左, 上, 字号, 宽度 from rptset where 格式 = ? and 字段 = '条码'",
                         {formats::formatNames()[0]})
                  .rows.value(0),
              data::Values({100, 200, 600, 2000}));
    const report::Control& c = *prepared(0, "A1").control(kBarcodeControl);
    EXPECT_EQ(QList<int>({c.left, c.top, c.height, c.width}), QList<int>({100, 200, 600, 2000}));
    EXPECT_FALSE(c.humanReadable);
    EXPECT_FALSE(barcodeOn(dep.db(), formats::formatNames()[1]));  // per format

    // A height or width that is not above 0 saves nothing.
    for (const auto& [height, width, refusal] : {std::tuple{"0", "2000", "高度必须是大于0的数字，设置未保存"},
                                                 std::tuple{"600", "", "宽度必须是大于0的数字，设置未保存"}}) {
        EXPECT_EQ(saveBarcodeSetting(dep.db(), ini(), formats::formatNames()[1], true, "0", "0", height, width, {}),
                  refusal);
        // A refused save leaves neither a row nor new choices. The default choices passed in would
        // have written kind 0, but the ini file still holds the 1 saved above.
        EXPECT_FALSE(barcodeOn(dep.db(), formats::formatNames()[1]));
        EXPECT_EQ(core::ReadIni(ini(), "格式", "条码码制"), "1");
    }
}

// What the printer receives of a label's job, as poppler draws and reads it, is the label
// the renderer draws, in every format: text, price parts and barcode.
TEST_F(LabelBarcode, EveryFormatArrivesAsTheRendererDrawsIt)
{
    test::TestPrinter& tp = test::TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    printers::PrintJobRequest job;
    job.printer = tp.officeQueue();
    job.paper = printers::paperNamed(printers::printerPapers(job.printer), "A4");
    // A4 in twips: 210 mm are 11906 and 297 mm are 16838.
    const QSize a4(11906, 16838);
    // Both pictures are made at this resolution, so their pixels can be laid over each other.
    constexpr int kDpi = 144;
    for (int i = 0; i < formats::formatNames().size(); ++i) {
        SCOPED_TRACE(formats::formatNames()[i].toStdString());
        turnOn(i, {});
        // A reference is enough here, as the label is drawn without changing its resolution.
        const report::Report& label = prepared(i, "A1001");
        job.title = test::TestPrinter::uniqueTitle(QString("bq%1").arg(i + 1));
        const printers::PrintJobResult sent =
            printers::printPages(job, [&](QPainter& painter, const report::PageDevice& device) {
                report::renderAllPages(painter, device, label, report::ReportData::singleRow(), a4);
            });
        ASSERT_TRUE(sent.accepted()) << sent.error.toStdString();
        const auto received = tp.waitForJob(job.printer, job.title);
        ASSERT_TRUE(received);
        const QString kept = test::outputPath(QString("label_received_bq%1.pdf").arg(i + 1));
        // QFile::copy does not overwrite, so the file of an earlier run has to go first.
        QFile::remove(kept);
        QFile::copy(received->document, kept);
        const test::DarkPixels d =
            test::compareDarkPixels(report::renderPageImage(label, report::ReportData::singleRow(), a4, 0, kDpi),
                                    test::popplerPage(kept, kDpi));
        // Two blank pages would agree as well; this makes sure that something was drawn.
        EXPECT_GT(d.inFirst, 2000);
        EXPECT_TRUE(d.agree()) << d.firstOnly << " of " << d.inFirst << " drawn, " << d.secondOnly << " of "
                               << d.inSecond << " received without a match";
        // The price 128.5 is split over three controls as "128", "." and "50", so its parts are
        // looked for one by one.
        for (const QString part : {"A1001", "纯棉针织衫", "128", "50"})
            EXPECT_TRUE(received->text().contains(part))
                << part.toStdString() << " in " << received->text().toStdString();
        EXPECT_EQ(test::readBarcodesInPdf(kept), QStringList{"A1001"});
    }
}
