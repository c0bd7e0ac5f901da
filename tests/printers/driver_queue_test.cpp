/*
 * Prints one PDF through each driver queue of the test print server and checks the bytes its
 * printer receives. The paper size comes from the queue's PPD, the PDF from the program's own job
 * code, and `lp` submits it. The captured stream is then decoded back into dots, and the first
 * label's ink is compared with the area of the box that was drawn.
 */
#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "printers/print_job.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"

using namespace bexil;
using bexil::test::TestPrinter;

namespace {

// The default paper of a queue's PPD in points.
QSizeF defaultPaperOf(const QString& ppdPath)
{
    QFile ppd(ppdPath);
    // An unreadable PPD gives the invalid QSizeF(), as does a missing page size below, so the
    // caller's isValid() check catches both.
    if (!ppd.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(ppd.readAll());
    const QString name = QRegularExpression(R"(\*DefaultPageSize:\s*(\S+))").match(text).captured(1);
    // The name is escaped because it is matched literally, and an optional "/translation" may
    // stand before the colon: `*PaperDimension A4/A4 210x297: "595 842"` gives 595 by 842.
    const auto size = QRegularExpression("\\*PaperDimension " + QRegularExpression::escape(name)
                                         + R"re((?:/[^:]*)?:\s*"([\d.]+) ([\d.]+)")re")
                          .match(text);
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

}  // namespace

// What each driver queue's printer receives decodes to the dots of the page sent, as many
// labels as copies asked for where the driver keeps them (EPL2 does not).
TEST(DriverQueues, PrinterStreamsDecodeToThePageSent)
{
    TestPrinter& tp = TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    ASSERT_FALSE(tp.driverQueues().isEmpty());
    const QString ppds = QFileInfo(tp.server()).absolutePath() + "/etc/ppd/";
    QTemporaryDir dir;
    for (const QString& queue : tp.driverQueues()) {
        SCOPED_TRACE(queue.toStdString());
        const QSizeF paper = defaultPaperOf(ppds + queue + ".ppd");
        ASSERT_TRUE(paper.isValid());
        printers::PrintJobRequest request;
        request.printer = queue;
        // Paper measures in tenths of a millimetre and the PPD in points, so 288 points become 288
        // / 72 * 254 = 1016, which is 101.6 mm.
        request.paper =
            printers::Paper{"p", "", 0, qRound(paper.width() / 72 * 254), qRound(paper.height() / 72 * 254)};
        // A black box of 20 x 10 mm in the middle of the page, inside every driver's printable area.
        const QByteArray pdf = printers::jobDocument(request, [](QPainter& painter, const report::PageDevice&) {
            const QPaintDevice& page = *painter.device();
            const double dotsPerMm = page.logicalDpiX() / 25.4;
            const QSizeF box(20 * dotsPerMm, 10 * dotsPerMm);
            painter.fillRect(QRectF(QPointF(page.width() - box.width(), page.height() - box.height()) / 2, box),
                             Qt::black);
        });
        const QString file = dir.filePath(queue + ".pdf");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
        // Closing flushes what QFile still buffers, so that lp reads the whole document.
        out.close();
        const QString title = TestPrinter::uniqueTitle("stream");
        ASSERT_TRUE(tp.run("lp", {"-d", queue, "-t", title, "-n", "2", file}));
        const auto stream = tp.waitForStream(queue, title);
        ASSERT_TRUE(stream);
        const int dpi = tp.resolutionOf(queue);
        const QList<test::PrintedLabel> labels = test::decodePrinterStream(stream->data, dpi);
        ASSERT_FALSE(labels.isEmpty()) << stream->file.toStdString();
        // At 203 dpi the box is about 159.8 x 79.9 dots, some 12775 in area; the 5% tolerance
        // leaves about 639 dots for rounding at the edges.
        const double expected = (20 * dpi / 25.4) * (10 * dpi / 25.4);
        EXPECT_NEAR(test::inkDots(labels.first().dots), expected, expected * 0.05);
        if (!queue.contains("Epl"))
            EXPECT_EQ(test::printedLabelCount(labels), 2);
    }
}
