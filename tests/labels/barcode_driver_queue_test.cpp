// Labels with their barcode through the real job path to a 203 dpi driver queue: what
// the printer received, decoded into its dots, scans as the 货号.
#include <gtest/gtest.h>

#include "labels/cups_label_printer.h"
#include "labels/label_barcode.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_run.h"
#include "printers/current_printer.h"
#include "printers/papers.h"
#include "support/barcode_reader.h"
#include "support/label_queue.h"
#include "support/printer_stream.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"
#include "support/test_printer.h"
#include "ui/fonts.h"

using namespace bexil;
using namespace bexil::labels;

TEST(BarcodeOnDriverQueue, EveryFormatScansAsItsItemNumberAt203Dpi)
{
    ui::installFontSubstitutions();
    test::TestPrinter& tp = test::TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    ASSERT_TRUE(tp.driverQueues().contains("BexilZpl203"));
    const QString queue = tp.addQueue("BexilZpl203");
    ASSERT_FALSE(queue.isEmpty());
    // Makes the new queue the current printer before its paper is replaced below. Paper sizes are
    // in tenths of a millimetre: 4 inches are 101.6 mm, so 1016, and 5 inches are 1270.
    ASSERT_TRUE(printers::selectPrinter(queue));
    // The driver's 4 x 5 inch label, which holds every format.
    for (const printers::Paper& p : printers::printerPapers(queue))
        if (p.width == 1016 && p.length == 1270)
            printers::currentPrinter().paper = p;
    ASSERT_TRUE(printers::currentPrinter().paper.isValid());

    test::TempDeployment dep;
    test::RecordingPrompts rec;
    const QString ini = dep.paths().iniPath();
    test::writeDesignedFieldWidths(ini);
    seedLayoutSettings(dep.db(), ini);
    LabelTemplates templates;
    CupsLabelPrinter printer(nullptr);
    LabelRun run{dep.db(), dep.db(), ini, templates, printer, rec};
    // The resolution the labels are prepared for has to match the 203 with which the received
    // stream is decoded below.
    EXPECT_EQ(printer.dotsPerInch(), 203);

    for (int i = 0; i < formats::formatNames().size(); ++i) {
        const QString& format = formats::formatNames()[i];
        SCOPED_TRACE(format.toStdString());
        // Turned on where the panel first shows it; ten characters, as the boxes are made for.
        const PanelValues at = LoadFieldSetting(dep.db(), format, kBarcodeField, templates, i);
        // A refusal would come back as a value, so false means saved. The place and size are those
        // just loaded, unchanged.
        ASSERT_FALSE(saveBarcodeSetting(dep.db(), ini, format, true, *at.left, *at.top, *at.size, *at.width, {}));
        CacheFieldWidths(dep.db(), ini, format);
        // Drops the first character of a unique title and keeps ten. The item number then differs
        // in each pass, and with it the title of the job.
        const QString item = test::TestPrinter::uniqueTitle("").mid(1, 10);
        // The last text is the number of labels to print, here one.
        const LabelRequest request{
            i, format, format, {{item, "衬衫", "广州", "L", "件", "棉", "12.5", "", "01", "02", "03"}, "1"}};
        ASSERT_EQ(PrintCurrentLabel(run, request).outcome, LabelOutcome::Printed)
            << rec.texts().join("|").toStdString();
        // The job is found by its title, which is the template's name, a space and the item
        // number.
        const auto stream = tp.waitForStream(queue, templates.forListIndex(i).name + " " + item);
        ASSERT_TRUE(stream);
        const QList<test::PrintedLabel> labels = test::decodePrinterStream(stream->data, 203);
        // Must stop the test on failure, as the first label is indexed next.
        ASSERT_EQ(labels.size(), 1);
        // Saved before the scan, so the picture is there to look at when the scan fails.
        labels[0].dots.save(test::outputPath(QString("zpl203_bq%1.png").arg(i + 1)));
        // Comparing the whole list also rules out a second barcode on the label.
        EXPECT_EQ(test::readBarcodes(labels[0].dots), QStringList{item});
    }
}
