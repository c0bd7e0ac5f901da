#include <gtest/gtest.h>

#include "core/ini_file.h"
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
using namespace bexil::labels;
using bexil::test::TestPrinter;

namespace {

// Labels printed through the program's job path to the driver queues, judged by what
// their printers received.
class LabelPaperQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        test::writeDesignedFieldWidths(dep.paths().iniPath());
    }
    // A queue of the test's own on the device of the driver queue whose name holds kind.
    QString driverQueue(const QString& kind)
    {
        for (const QString& q : tp.driverQueues())
            if (q.contains(kind))
                return tp.addQueue(q);
        return {};
    }
    // Chooses the queue with a preset of that size, or with its default paper.
    static void choose(const QString& queue, double widthMm = 0, double lengthMm = 0)
    {
        ASSERT_TRUE(printers::selectPrinter(queue));
        if (widthMm > 0)
            printers::currentPrinter().paper = printers::Paper{"stock",
                                                               QString("Custom.%1x%2mm").arg(widthMm).arg(lengthMm),
                                                               0,
                                                               qRound(widthMm * 10),
                                                               qRound(lengthMm * 10),
                                                               true};
    }
    LabelRequest request(int format, const QString& item)
    {
        const QString name = formats::formatNames().at(format);
        return LabelRequest{format, name, name, {{item, "衬衫", "上海", "L", "件", "棉", "99", "", "", "", ""}, "1"}};
    }
    // The one label the queue's printer received for the item, in dots.
    QImage received(const QString& queue, int format, const QString& item)
    {
        const auto stream = tp.waitForStream(queue, templates.forListIndex(format).name + " " + item);
        if (!stream)
            return {};
        const QList<test::PrintedLabel> labels = test::decodePrinterStream(stream->data, tp.resolutionOf(queue));
        return labels.size() == 1 ? labels[0].dots : QImage();
    }
    static QRect inkOf(const QImage& dots)
    {
        QRect ink;
        for (int y = 0; y < dots.height(); ++y)
            for (int x = 0; x < dots.width(); ++x)
                if (qGray(dots.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
    int logRows() { return dep.db().scalar("select count(*) from detail").toInt(); }

    TestPrinter& tp = TestPrinter::instance();
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    CupsLabelPrinter printer{nullptr};
    LabelTemplates templates;
    LabelRun run{dep.db(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
};

}  // namespace

// Formats 4 and 5 print on the 60 x 45 and 80 x 55 mm stock they are made for: a custom
// size of the ZPL driver, one page of that size, and nothing asked of a thermal printer.
TEST_F(LabelPaperQueue, Formats4And5PrintOnTheirOwnStock)
{
    const QString queue = driverQueue("Zpl203");
    ASSERT_FALSE(queue.isEmpty());
    struct Case {
        int format;
        double width, length;
    };
    for (const Case& c : {Case{3, 60, 45}, Case{4, 80, 55}}) {
        SCOPED_TRACE(c.format + 1);
        choose(queue, c.width, c.length);
        const QString item = TestPrinter::uniqueTitle("S");
        rec.recorded.clear();
        EXPECT_EQ(PrintCurrentLabel(run, request(c.format, item)).outcome, LabelOutcome::Printed);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].text, "打印" + item + "完毕! 共1张");
        const QImage dots = received(queue, c.format, item);
        ASSERT_FALSE(dots.isNull());
        EXPECT_NEAR(dots.width() * 25.4 / 203, c.width, 1.0);
        EXPECT_NEAR(dots.height() * 25.4 / 203, c.length, 1.0);
        EXPECT_FALSE(inkOf(dots).isEmpty());
    }
    EXPECT_EQ(logRows(), 2);
}

// On the PostScript printer's border of 12 points a label drawn from the paper's corner
// is asked about before it is logged; shifted, every dot the printer gets lies inside
// the printable area; as designed, it starts in the border.
TEST_F(LabelPaperQueue, ALabelInThePostScriptBorderIsShiftedOrPrintedAsDesigned)
{
    const QString queue = driverQueue("PostScript");
    ASSERT_FALSE(queue.isEmpty());
    choose(queue);
    const int dpi = tp.resolutionOf(queue);
    const int border = 12 * dpi / 72;
    for (const bool shift : {true, false}) {
        SCOPED_TRACE(shift);
        core::WriteIni(dep.paths().iniPath(), "可打印区域", queue + "/" + formats::formatNames().at(2), "");
        const QString item = TestPrinter::uniqueTitle("B");
        rec.recorded.clear();
        rec.answers = {shift};
        EXPECT_EQ(PrintCurrentLabel(run, request(2, item)).outcome, LabelOutcome::Printed);
        ASSERT_EQ(rec.recorded.size(), 2);
        EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Question);
        EXPECT_TRUE(rec.recorded[0].text.startsWith("标签格式" + formats::formatNames().at(2) + "有内容落在打印机"
                                                    + queue + "的不可打印边距内（左边"))
            << rec.recorded[0].text.toStdString();
        const QRect ink = inkOf(received(queue, 2, item));
        ASSERT_FALSE(ink.isEmpty());
        if (shift) {
            EXPECT_GE(ink.left(), border - 1);
            EXPECT_GE(ink.top(), border - 1);
        } else {
            EXPECT_LT(ink.left(), border - 5);
        }
    }
    EXPECT_EQ(logRows(), 2);
}
