#include <QPainter>
#include <gtest/gtest.h>

#include "printers/current_printer.h"
#include "printers/papers.h"
#include "printers/print_job.h"
#include "support/test_printer.h"

using namespace bexil::printers;
using bexil::test::TestPrinter;

namespace {

class PrintJob : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tp.ok()) << tp.error().toStdString(); }

    // Prints one page with its title as text and returns the job the device received.
    std::optional<bexil::test::ReceivedJob> print(PrintJobRequest request)
    {
        QString error;
        const bool printed = printPages(request, [&](QPainter& painter, QPrinter&) {
            painter.setFont(QFont("DejaVu Sans", 10));
            painter.drawText(QPointF(100, 300), request.title);
        }, &error);
        EXPECT_TRUE(printed) << error.toStdString();
        return printed ? tp.waitForJob(request.printer, request.title) : std::nullopt;
    }
    TestPrinter& tp = TestPrinter::instance();
};

// A queue left at 5 copies and landscape by anyone changes nothing of what the program prints.
TEST_F(PrintJob, JobCarriesItsOwnCopiesAndOrientation)
{
    const QString queue = tp.addQueue(tp.officeQueue());
    ASSERT_FALSE(queue.isEmpty());
    ASSERT_TRUE(tp.run("lpadmin", {"-p", queue, "-o", "copies-default=5", "-o", "orientation-requested-default=4"}));

    struct Case { int copies; QPageLayout::Orientation orientation; bool upright; };
    for (const Case c : {Case{3, QPageLayout::Portrait, true}, Case{1, QPageLayout::Portrait, true},
                         Case{2, QPageLayout::Landscape, false}}) {
        PrintJobRequest request;
        request.printer = queue;
        request.title = TestPrinter::uniqueTitle("copies");
        request.copies = c.copies;
        request.orientation = c.orientation;
        request.paper = paperNamed(printerPapers(queue), "A4");
        const auto job = print(request);
        ASSERT_TRUE(job) << "no job " << request.title.toStdString();
        EXPECT_EQ(job->copies(), c.copies);
        EXPECT_EQ(job->attribute("sides"), "one-sided");
        EXPECT_EQ(job->pageSizes(), QStringList{"595x842"});  // A4 paper, one page
        const QList<QRectF> boxes = job->wordBoxes(request.title);
        ASSERT_EQ(boxes.size(), 1) << job->text().toStdString();
        EXPECT_EQ(boxes[0].width() > boxes[0].height(), c.upright);
    }
}

TEST_F(PrintJob, LabelPaperReachesTheLabelPrinter)
{
    ASSERT_TRUE(selectPrinter(tp.labelQueue()));
    PrintJobRequest request = currentPrinterJob(TestPrinter::uniqueTitle("label"));
    EXPECT_EQ(request.printer, tp.labelQueue());
    EXPECT_EQ(request.paper.name, "62x29mm");
    request.copies = 2;
    const auto job = print(request);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->copies(), 2);
    EXPECT_TRUE(job->attribute("media-col").contains("x-dimension=6200 y-dimension=2900")
                || job->attribute("media").contains("62x29mm"))
        << job->attribute("media-col").toStdString() << job->attribute("media").toStdString();
    EXPECT_EQ(job->pageSizes(), QStringList{"176x82"});
}

TEST_F(PrintJob, UnknownPrinterOrNoCopiesIsRefused)
{
    PrintJobRequest request;
    request.printer = "NoSuchPrinter";
    QString error;
    EXPECT_FALSE(printPages(request, [](QPainter&, QPrinter&) {}, &error));
    EXPECT_FALSE(error.isEmpty());
    request.printer = tp.officeQueue();
    request.copies = 0;
    EXPECT_FALSE(printPages(request, [](QPainter&, QPrinter&) {}, &error));
}

}  // namespace
