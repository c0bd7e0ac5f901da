#include <QPainter>
#include <gtest/gtest.h>

#include "printers/current_printer.h"
#include "printers/papers.h"
#include "printers/print_job.h"
#include "printers/queue_media.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"

using namespace bexil;
using namespace bexil::printers;
using bexil::test::TestPrinter;

namespace {

class DriverPapers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        ASSERT_FALSE(tp.driverQueues().isEmpty());
    }
    static QString queueLike(const QString& kind)
    {
        for (const QString& q : TestPrinter::instance().driverQueues())
            if (q.contains(kind))
                return q;
        return {};
    }
    // One page with a black box in its middle, through the program's job path.
    static PrintJobResult send(const QString& queue, const Paper& paper, const QString& title)
    {
        PrintJobRequest request;
        request.printer = queue;
        request.title = title;
        request.paper = paper;
        return printPages(request, [](QPainter& painter, const report::PageDevice&) {
            const QPaintDevice& page = *painter.device();
            const double dotsPerMm = page.logicalDpiX() / 25.4;
            const QSizeF box(10 * dotsPerMm, 10 * dotsPerMm);
            painter.fillRect(QRectF(QPointF(page.width() - box.width(), page.height() - box.height()) / 2, box),
                             Qt::black);
        });
    }
    // The size in millimetres of the one page the queue's printer received.
    QSizeF receivedPage(const QString& queue, const QString& title)
    {
        const auto stream = tp.waitForStream(queue, title);
        if (!stream)
            return {};
        const QList<test::PrintedLabel> labels = test::decodePrinterStream(stream->data, tp.resolutionOf(queue));
        if (labels.size() != 1)
            return {};
        return QSizeF(labels[0].dots.size()) * 25.4 / tp.resolutionOf(queue);
    }
    TestPrinter& tp = TestPrinter::instance();
};

Paper preset(const QString& name, double widthMm, double lengthMm)
{
    return Paper{
        name, QString("Custom.%1x%2mm").arg(widthMm).arg(lengthMm), 0, qRound(widthMm * 10), qRound(lengthMm * 10),
        true};
}

}  // namespace

// A preset prints on every queue that takes its size: a size the queue lists by any name,
// else a custom size of the driver's range; the printer receives a page of that size. A
// queue that has neither refuses it naming the size and the sizes it takes.
TEST_F(DriverPapers, PresetsPrintWhereTheQueueTakesTheirSize)
{
    struct Case {
        QString queue;
        Paper paper;
        QString refusal;  // "" when it prints
    };
    const QList<Case> cases = {
        {queueLike("Zpl203"), preset("bq1_45x109", 45, 109), ""},
        {queueLike("Epl300"), preset("bq4_60x45", 60, 45), ""},
        {queueLike("Zpl300"), preset("tag", 50.8, 25.4), ""},  // the driver's own 2 x 1 in
        {queueLike("PostScript"), preset("sheet", 210, 297), ""},
        {queueLike("Dymo203"), preset("bq1_45x109", 45, 109),
         "不支持纸张bq1_45x109（45x109毫米），该打印机可用的纸张：14.46x50.8、"},
        {queueLike("PostScript"), preset("bq5_80x55", 80, 55),
         "不支持纸张bq5_80x55（80x55毫米），该打印机可用的纸张："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.queue + " " + c.paper.name).toStdString());
        const QString title = TestPrinter::uniqueTitle("preset");
        const PrintJobResult result = send(c.queue, c.paper, title);
        if (!c.refusal.isEmpty()) {
            EXPECT_FALSE(result.accepted());
            EXPECT_TRUE(result.error.startsWith("打印机" + c.queue + c.refusal)) << result.error.toStdString();
            EXPECT_FALSE(result.error.contains("任意尺寸")) << "no custom sizes on this driver";
            continue;
        }
        ASSERT_TRUE(result.accepted()) << result.error.toStdString();
        const QSizeF page = receivedPage(c.queue, title);
        EXPECT_NEAR(page.width(), c.paper.width / 10.0, 1.0);
        EXPECT_NEAR(page.height(), c.paper.length / 10.0, 1.0);
    }
}

// Every driver queue's default paper is the program's paper when the printer is chosen,
// named as people name it, and prints without choosing a paper by hand.
TEST_F(DriverPapers, TheQueueDefaultIsThePaperOfTheChosenPrinter)
{
    for (const QString& queue : tp.driverQueues()) {
        SCOPED_TRACE(queue.toStdString());
        ASSERT_TRUE(selectPrinter(queue));
        const Paper paper = currentPrinter().paper;
        EXPECT_TRUE(paper.isValid());
        const QList<Paper> papers = printerPapers(queue);
        for (const Paper& p : papers) {
            EXPECT_FALSE(p.name.contains("_")) << p.name.toStdString();
            if (p.width == 2099 && p.length == 2970)
                EXPECT_EQ(p.name, "A4");
        }
    }
    // The DYMO stream leaves out the blank end of a page: a ZPL printer shows the whole page.
    const QString queue = queueLike("Zpl300");
    ASSERT_TRUE(selectPrinter(queue));
    const QString title = TestPrinter::uniqueTitle("default");
    const PrintJobResult result = send(queue, currentPrinter().paper, title);
    ASSERT_TRUE(result.accepted()) << result.error.toStdString();
    const QSizeF page = receivedPage(queue, title);
    EXPECT_NEAR(page.width(), currentPrinter().paper.width / 10.0, 1.0);
    EXPECT_NEAR(page.height(), currentPrinter().paper.length / 10.0, 1.0);
}

// The printable area of a paper as the queue reports it: none on label drivers, the
// PostScript driver's border of 12 points, and nothing for a paper the queue cannot take.
TEST_F(DriverPapers, MarginsOfAPaperOnAQueue)
{
    const PaperMargins postScript{423, 423, 423, 423};
    EXPECT_EQ(paperMargins(queueLike("PostScript"), preset("a4", 210, 297)), postScript);
    EXPECT_EQ(paperMargins(queueLike("Zpl203"), preset("bq4", 60, 45)), PaperMargins());
    EXPECT_EQ(paperMargins(queueLike("Zpl203"), preset("tag", 50.8, 25.4)), PaperMargins());
    EXPECT_EQ(paperMargins(tp.officeQueue(), preset("a4", 210, 297)), PaperMargins({340, 635, 340, 635}));
    EXPECT_FALSE(paperMargins(queueLike("Dymo203"), preset("bq1", 45, 109)));
}
