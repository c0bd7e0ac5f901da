// Copies on a driver queue: CUPS' EPL2 driver prints one label whatever IPP copies says,
// so every label of a record must be a page of its job.
#include <gtest/gtest.h>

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

const QString kFormat4 = QStringLiteral("标签4-60*45");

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

TEST(DriverQueueCopies, EveryLabelOfARecordReachesTheEpl2Printer)
{
    TestPrinter& tp = TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    const QString queue = QStringLiteral("BexilEpl203");
    ASSERT_TRUE(tp.driverQueues().contains(queue));
    ASSERT_TRUE(printers::selectPrinter(queue));
    const printers::Paper paper = smallestPaperFor(queue, QSizeF(60, 46));
    ASSERT_TRUE(paper.isValid());
    printers::currentPrinter().paper = paper;

    test::TempDeployment dep;
    test::RecordingPrompts rec;
    test::writeDesignedFieldWidths(dep.paths().iniPath());
    labels::LabelTemplates templates;
    labels::CupsLabelPrinter printer(nullptr);
    labels::LabelRun run{dep.db(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
    for (int copies : {2, 3}) {
        SCOPED_TRACE(copies);
        const QString item = TestPrinter::uniqueTitle("E");
        const labels::LabelRequest request{
            3, kFormat4, kFormat4, {{item, "衬衫", "", "", "", "", "12.5", "", "", "", ""}, QString::number(copies)}};
        ASSERT_EQ(labels::PrintCurrentLabel(run, request).outcome, labels::LabelOutcome::Printed)
            << rec.texts().join("|").toStdString();
        const auto stream = tp.waitForStream(queue, "bq4 " + item);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->copies, 1);
        EXPECT_EQ(test::printedLabelCount(test::decodePrinterStream(stream->data, 203)), copies);
    }
    EXPECT_EQ(dep.db().scalar("select sum(打印数量) from detail").toInt(), 5);
}
