/*
 * Sends jobs through printPages() to queues of the test print server and checks both the result
 * handed back and what the printer received. Each job carries a unique title, which is also the
 * text on its pages, so the received job can be found by it and the word located on the page.
 * Refusals are provoked by changing a fresh queue, leaving fields of the request empty, or
 * pointing CUPS at a server that is absent or silent. The CUPS server name is shared by the whole
 * thread, so tests that change it put it back before they check anything.
 */
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "printers/current_printer.h"
#include "printers/papers.h"
#include "printers/print_job.h"
#include "printers/printer_messages.h"
#include "printers/spooler_connection.h"
#include "support/test_printer.h"

using namespace bexil::printers;
using bexil::test::TestPrinter;

namespace {

class PrintJob : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a print server.
    void SetUp() override { ASSERT_TRUE(tp.ok()) << tp.error().toStdString(); }

    // Prints `pages` pages, each with the title as text.
    static PrintJobResult send(const PrintJobRequest& request, int pages = 1)
    {
        return printPages(request, [&](QPainter& painter, const bexil::report::PageDevice& device) {
            painter.setFont(QFont("DejaVu Sans", 10));
            for (int i = 0; i < pages; ++i) {
                // The painter starts on the first page, so a new one is asked for just before each
                // later page.
                if (i > 0)
                    device.newPage();
                painter.drawText(QPointF(100, 300), request.title);
            }
        });
    }
    // Prints and returns the job the device received.
    std::optional<bexil::test::ReceivedJob> print(const PrintJobRequest& request, int pages = 1)
    {
        const PrintJobResult result = send(request, pages);
        // Non-fatal checks, since ASSERT needs a function returning void. A refused job returns
        // nullopt at once instead of waiting for something that will not arrive.
        EXPECT_TRUE(result.accepted()) << result.error.toStdString();
        EXPECT_GT(result.jobId, 0);
        return result.accepted() ? tp.waitForJob(request.printer, request.title) : std::nullopt;
    }
    // Asks the queue for its papers, so it must run while the queue exists and the server can be
    // reached. Tests that break either one build their request first.
    PrintJobRequest a4Job(const QString& queue, const QString& prefix)
    {
        PrintJobRequest request;
        request.printer = queue;
        request.title = TestPrinter::uniqueTitle(prefix);
        request.paper = paperNamed(printerPapers(queue), "A4");
        return request;
    }
    TestPrinter& tp = TestPrinter::instance();
};

// A queue left at 5 copies and landscape by anyone changes nothing of what the program prints.
TEST_F(PrintJob, JobCarriesItsOwnCopiesAndOrientation)
{
    // A queue of its own, so the defaults set next do not reach tests that use the shared office
    // queue.
    const QString queue = tp.addQueue(tp.officeQueue());
    ASSERT_FALSE(queue.isEmpty());
    ASSERT_TRUE(tp.run("lpadmin", {"-p", queue, "-o", "copies-default=5", "-o", "orientation-requested-default=4"}));

    struct Case {
        int copies;
        QPageLayout::Orientation orientation;
        bool upright;
    };
    // The single copy matters as much as the others: if the job left out a count of 1, the queue's
    // default of 5 would apply. Likewise portrait has to be stated against the landscape default.
    for (const Case& c : {Case{3, QPageLayout::Portrait, true}, Case{1, QPageLayout::Portrait, true},
                          Case{2, QPageLayout::Landscape, false}}) {
        PrintJobRequest request = a4Job(queue, "copies");
        request.copies = c.copies;
        request.orientation = c.orientation;
        const auto job = print(request);
        ASSERT_TRUE(job) << "no job " << request.title.toStdString();
        EXPECT_EQ(job->copies(), c.copies);
        EXPECT_EQ(job->attribute("sides"), "one-sided");
        // 210 x 297 mm in whole points. The sheet keeps this size for the landscape job too, where
        // the content is turned instead.
        EXPECT_EQ(job->pageSizes(), QStringList{"595x842"});  // A4 paper, one page
        const QList<QRectF> boxes = job->wordBoxes(request.title);
        ASSERT_EQ(boxes.size(), 1) << job->text().toStdString();
        // The title is one line of text, so its box is wider than high when upright and higher
        // than wide when turned.
        EXPECT_EQ(boxes[0].width() > boxes[0].height(), c.upright);
    }
}

TEST_F(PrintJob, LabelPaperAndEveryPageReachTheLabelPrinter)
{
    ASSERT_TRUE(selectPrinter(tp.labelQueue()));
    // Printer and paper are taken from the current printer chosen above, not set by the test.
    PrintJobRequest request = currentPrinterJob(TestPrinter::uniqueTitle("label"));
    EXPECT_EQ(request.printer, tp.labelQueue());
    EXPECT_EQ(request.paper.name, "62x29mm");
    request.copies = 2;
    const auto job = print(request, 2);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->copies(), 2);
    // media-col measures in hundredths of a millimetre, so 62 x 29 mm is 6200 x 2900. The paper
    // may arrive in that form or as a media name, and either is accepted.
    EXPECT_TRUE(job->attribute("media-col").contains("x-dimension=6200 y-dimension=2900")
                || job->attribute("media").contains("62x29mm"))
        << job->attribute("media-col").toStdString() << job->attribute("media").toStdString();
    // 62 mm are 175.7 points and 29 mm are 82.2. The document holds its two pages once, and the
    // two copies travel as a job attribute rather than as four pages.
    EXPECT_EQ(job->pageSizes(), QStringList({"176x82", "176x82"}));
}

// Every job the queue cannot print as asked is refused with a Chinese reason that names
// the queue, and the printer receives nothing.
TEST_F(PrintJob, RefusedJobsGiveTheReasonAndNoJob)
{
    struct Case {
        const char* name;
        QStringList command;  // run on the fresh queue "%q" before the job
        int copies;
        QString message;  // the start of the message; "%q" is the queue
    };
    const QList<Case> cases = {
        {"rejecting", {"cupsreject", "%q"}, 1, "打印机%q拒绝接受打印任务（"},
        {"stopped", {"cupsdisable", "%q"}, 1, "打印机%q已停止，请先启用该打印机"},
        {"deleted", {"lpadmin", "-x", "%q"}, 1, "打印机%q不存在，可能已被删除，打印中止（"},
        {"copies over the limit", {}, 10000, "打印数量10000超过打印机%q允许的最多份数9999"},
        {"no copies", {}, 0, "打印机%q没有接受打印任务"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString queue = tp.addQueue(tp.officeQueue());
        ASSERT_FALSE(queue.isEmpty());
        // Built before the command runs, because the "deleted" case leaves no queue to read papers
        // from.
        PrintJobRequest request = a4Job(queue, "refused");
        request.copies = c.copies;
        if (!c.command.isEmpty()) {
            // The first entry is the program and the rest are its arguments, in which "%q" becomes
            // the queue's name.
            QStringList args = c.command.mid(1);
            args.replaceInStrings("%q", queue);
            ASSERT_TRUE(tp.run(c.command[0], args));
        }
        const PrintJobResult result = send(request);
        EXPECT_FALSE(result.accepted());
        EXPECT_EQ(result.jobId, 0);
        // replace() changes the string it is called on, so it works on a copy of the constant
        // case.
        EXPECT_TRUE(result.error.startsWith(QString(c.message).replace("%q", queue))) << result.error.toStdString();
        // One second without a job of this title is taken as proof that nothing was sent.
        EXPECT_FALSE(tp.waitForJob(queue, request.title, 1000));
    }
}

// A spooler that is not running: said in the user's words, the system's in brackets.
TEST_F(PrintJob, AStoppedSpoolerIsSaidInChinese)
{
    PrintJobRequest request = a4Job(tp.officeQueue(), "no spooler");
    QTemporaryDir nowhere;
    // Copied into a QByteArray because cupsServer() returns a pointer to storage that
    // cupsSetServer() overwrites.
    const QByteArray previous = cupsServer();
    // A socket path inside an empty directory, where no server can be listening.
    cupsSetServer(QFile::encodeName(nowhere.filePath("cups.sock")).constData());
    const PrintJobResult result = send(request);
    cupsSetServer(previous.constData());
    EXPECT_FALSE(result.accepted());
    // The message has the form: summary（reason in Chinese (the system's text)）. This takes what
    // follows the first full-width bracket; the part before " (" must then be free of Latin
    // letters, and both brackets must close at the end.
    const QString reason = result.error.section(QStringLiteral("（"), 1);
    EXPECT_TRUE(result.error.startsWith(serverUnreachable(tp.officeQueue()) + "（")) << result.error.toStdString();
    EXPECT_FALSE(reason.section(" (", 0, 0).contains(QRegularExpression("[A-Za-z]"))) << result.error.toStdString();
    EXPECT_TRUE(reason.endsWith(")）")) << result.error.toStdString();
}

TEST_F(PrintJob, NoPrinterOrNoPaperIsRefused)
{
    // One request is filled in step by step, and each step gets past one check to meet the next:
    // no printer, no paper, then a paper the queue does not support.
    PrintJobRequest request;
    EXPECT_EQ(send(request).error, "没有选择打印机，请在打印机设置中选择打印机");
    request.printer = tp.officeQueue();
    EXPECT_EQ(send(request).error, "打印机" + tp.officeQueue() + "的纸张未知，请在打印机设置中选择纸张");
    request.paper = Paper{"Tag", "Custom.33x33mm", 0, 330, 330, true};
    const QString refusal = send(request).error;
    EXPECT_TRUE(refusal.startsWith("打印机" + tp.officeQueue() + "不支持纸张Tag（33x33毫米），该打印机可用的纸张："))
        << refusal.toStdString();
    // The separators on both sides show that A4 is a whole entry within the list of sizes.
    EXPECT_TRUE(refusal.contains("、210x297、")) << refusal.toStdString();
}

}  // namespace

// A print server that takes the connection and never answers (as a stalled cupsd): the job
// fails within the spooler's short limit with a message that says so, instead of holding
// the program.
TEST_F(PrintJob, AServerThatDoesNotAnswerFailsTheJobWithItsReason)
{
    const PrintJobRequest request = a4Job(tp.officeQueue(), "S");
    // Listens and never accepts: the system takes the connection and the request.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system pick a free one. getsockname() below reads it back into the
    // same structure, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QByteArray server = tp.server().toUtf8();
    cupsSetServer(QString("127.0.0.1:%1").arg(ntohs(address.sin_port)).toUtf8().constData());
    const PrintJobResult result = send(request);
    cupsSetServer(server.constData());
    close(silent);
    EXPECT_FALSE(result.accepted());
    EXPECT_EQ(result.error,
              "无法连接打印服务，打印机" + tp.officeQueue() + "不可用（打印服务"
                  + QString::number(kSpoolerAnswerSeconds) + "秒内没有回答）")
        << result.error.toStdString();
    // A job to the restored server must succeed, which shows that the timed-out connection is not
    // kept for later requests.
    EXPECT_TRUE(send(a4Job(tp.officeQueue(), "T")).accepted()) << "the program's connection is open again";
}
