#include <gtest/gtest.h>

#include "printers/queue_resolution.h"
#include "support/test_printer.h"

using namespace bexil;
using bexil::test::TestPrinter;

// Each queue's resolution as its driver prints it; a queue that says nothing is taken at 300 dpi, and said so.
TEST(QueueResolution, TheDriversResolutionOrAssumed300)
{
    TestPrinter& tp = TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    ASSERT_FALSE(tp.driverQueues().isEmpty());
    for (const QString& queue : tp.driverQueues()) {
        SCOPED_TRACE(queue.toStdString());
        const printers::QueueResolution r = printers::queueResolution(queue);
        EXPECT_TRUE(r.reported);
        EXPECT_EQ(r.dotsPerInch, tp.resolutionOf(queue));
        EXPECT_EQ(printers::resolutionNote(r), QString("(%1 dpi)").arg(tp.resolutionOf(queue)));
    }
    EXPECT_EQ(printers::queueResolution("BexilZpl203").dotsPerInch, 203);
    EXPECT_EQ(printers::queueResolution(tp.officeQueue()).dotsPerInch, 600);  // driverless, as it reports

    for (const QString& unknown : {QString("NoSuchQueue"), QString()}) {
        const printers::QueueResolution r = printers::queueResolution(unknown);
        EXPECT_FALSE(r.reported);
        EXPECT_EQ(r.dotsPerInch, 300);
        EXPECT_EQ(printers::resolutionNote(r), "(分辨率未知,按300 dpi)");
    }
}
