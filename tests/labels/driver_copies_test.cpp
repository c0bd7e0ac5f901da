// Copies on the driver queues: CUPS' EPL2 driver prints one label whatever IPP copies says,
// so every label of a record must be a page of its job.
#include <gtest/gtest.h>

#include "formats/label_formats.h"
#include "labels/cups_label_printer.h"
#include "labels/label_templates.h"
#include "labels/print_run.h"
#include "printers/current_printer.h"
#include "support/label_queue.h"
#include "support/printer_stream.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_printer.h"

using namespace bexil;
using test::TestPrinter;

namespace {

// The smallest paper of the queue that holds the label.
printers::Paper smallestPaperFor(const QString& queue, QSizeF labelMm)
{
    printers::Paper best;
    for (const printers::Paper& p : printers::printerPapers(queue)) {
        const QSizeF mm = p.sizeMillimetres();
        if (mm.width() >= labelMm.width() && mm.height() >= labelMm.height()
            && (!best.isValid()
                || mm.width() * mm.height() < best.sizeMillimetres().width() * best.sizeMillimetres().height()))
            best = p;
    }
    return best;
}

}  // namespace

// Copies 1, 2 and 3 arrive as 1, 2 and 3 labels on the ZPL, EPL2 and DYMO drivers, with one
// copy asked of the spooler, and the log counts them.
TEST(DriverQueueCopies, EveryLabelOfARecordReachesThePrinter)
{
    TestPrinter& tp = TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    struct Case {
        QString queue;
        int listIndex;
        QSizeF labelMm;
    };
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    test::writeDesignedFieldWidths(dep.paths().iniPath());
    labels::LabelTemplates templates;
    labels::CupsLabelPrinter printer(nullptr);
    labels::LabelRun run{dep.db(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
    int logged = 0;
    for (const Case& c :
         {Case{"BexilEpl203", 3, {60, 46}}, Case{"BexilZpl203", 3, {60, 46}}, Case{"BexilDymo203", 0, {45, 109}}}) {
        SCOPED_TRACE(c.queue.toStdString());
        ASSERT_TRUE(tp.driverQueues().contains(c.queue));
        ASSERT_TRUE(printers::selectPrinter(c.queue));
        const printers::Paper paper = smallestPaperFor(c.queue, c.labelMm);
        ASSERT_TRUE(paper.isValid());
        printers::currentPrinter().paper = paper;
        const QString format = formats::formatNames()[c.listIndex];
        for (int copies : {1, 2, 3}) {
            SCOPED_TRACE(copies);
            const QString item = TestPrinter::uniqueTitle("E");
            const labels::LabelRequest request{
                c.listIndex,
                format,
                format,
                {{item, "衬衫", "", "", "", "", "12.5", "", "", "", ""}, QString::number(copies)}};
            ASSERT_EQ(labels::PrintCurrentLabel(run, request).outcome, labels::LabelOutcome::Printed)
                << rec.texts().join("|").toStdString();
            const auto stream = tp.waitForStream(c.queue, templates.forListIndex(c.listIndex).name + " " + item);
            ASSERT_TRUE(stream);
            EXPECT_EQ(stream->copies, 1);
            EXPECT_EQ(test::printedLabelCount(test::decodePrinterStream(stream->data, 203)), copies);
            logged += copies;
        }
    }
    EXPECT_EQ(dep.db().scalar("select sum(打印数量) from detail").toInt(), logged);
}
