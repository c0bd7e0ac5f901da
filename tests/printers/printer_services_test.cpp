/*
 * Exercises the services that read and change print queues, checking each change in two places:
 * the program's current printer and the defaults the server reports for the queue. Tests that
 * write mostly work on a queue of their own, made the current printer first, because the services
 * act on the current printer and take no queue name. That current printer is one object shared by
 * the whole process, so what one test leaves in it is still there for the next. Rights, status and
 * caching are checked against the real server, with command-line tools setting up the queue's
 * state.
 */
#include <QDateTime>
#include <QProcess>
#include <QTest>
#include <cups/cups.h>
#include <gtest/gtest.h>

#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/printer_services.h"
#include "support/recording_prompts.h"
#include "support/test_printer.h"

#include "defaults_of.h"

using namespace bexil::printers;
using bexil::test::defaultsOf;
using bexil::test::TestPrinter;

namespace {

class PrinterServices : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tp.ok()) << tp.error().toStdString(); }
    // A queue of this test's own, made the current printer.
    QString ownQueue(const QString& like)
    {
        // Returns a value, so its checks are non-fatal; an empty name here makes the later steps
        // fail as well.
        const QString queue = tp.addQueue(like);
        EXPECT_FALSE(queue.isEmpty());
        EXPECT_TRUE(selectPrinter(queue));
        return queue;
    }
    TestPrinter& tp = TestPrinter::instance();
};

// Reads the current printer before selecting one, so it has to meet the state in which the program
// starts.
TEST_F(PrinterServices, CurrentPrinterStartsAsTheDefaultDestination)
{
    EXPECT_EQ(DefaultPrinterName(), tp.officeQueue());
    EXPECT_EQ(currentPrinter().deviceName, tp.officeQueue());
    EXPECT_TRUE(currentPrinter().port.startsWith("ipp://localhost:"));
    QStringList names;
    for (const PrinterEntry& e : installedPrinters())
        names << e.deviceName;
    EXPECT_TRUE(names.contains(tp.officeQueue()) && names.contains(tp.labelQueue())) << names.join(",").toStdString();
    EXPECT_FALSE(selectPrinter("NoSuchPrinter"));
    // A failed selection leaves the previous printer current.
    EXPECT_EQ(currentPrinter().deviceName, tp.officeQueue());
}

TEST_F(PrinterServices, WritingServicesChangeTheQueueDefaultsForAnAdministrator)
{
    const QString queue = ownQueue(tp.officeQueue());
    EXPECT_TRUE(SetDefaultCopies(4));
    EXPECT_EQ(defaultsOf(queue).copies, 4);

    SetLandscape();
    // Orientation is 1 for portrait and 2 for landscape, both in the queue's defaults and in the
    // current printer.
    EXPECT_EQ(defaultsOf(queue).orientation, 2);
    EXPECT_EQ(currentPrinter().orientation, 2);
    EXPECT_EQ(currentPrinter().duplex, 1);
    // The page width and height are those after turning, so A4 becomes wider than high while the
    // paper itself stays the same.
    EXPECT_GT(currentPrinter().pageWidthTwips(), currentPrinter().pageHeightTwips());

    SetPortrait();
    EXPECT_EQ(defaultsOf(queue).orientation, 1);
    EXPECT_EQ(defaultsOf(queue).duplex, 1);
    EXPECT_LT(currentPrinter().pageWidthTwips(), currentPrinter().pageHeightTwips());

    SetCopies(6);
    EXPECT_EQ(defaultsOf(queue).copies, 6);
    EXPECT_EQ(currentPrinter().copies, 6);
}

// The program's own paper and copies outlast a change of orientation.
TEST_F(PrinterServices, OrientationServicesChangeOnlyTheOrientation)
{
    const QString queue = ownQueue(tp.labelQueue());
    ASSERT_EQ(SelectForm("40x30mm"), 1);
    // Written straight into the shared object and not sent to the queue, so these values differ
    // from the queue's defaults and would be lost if a service reloaded them.
    currentPrinter().copies = 3;
    currentPrinter().duplex = 2;

    SetLandscape();
    EXPECT_EQ(currentPrinter().orientation, 2);
    // Duplex is the exception to what is kept: the orientation services set it back to 1.
    EXPECT_EQ(currentPrinter().duplex, 1);
    EXPECT_EQ(currentPrinter().paper.name, "40x30mm");
    EXPECT_EQ(currentPrinter().copies, 3);
    // 30 mm are 30 / 25.4 * 1440 = 1700.8 twips, rounded to 1701. Upright, the 40 mm side gives
    // 2267.7, rounded to 2268.
    EXPECT_EQ(currentPrinter().pageWidthTwips(), 1701);  // 30 mm across

    SetPortrait();
    EXPECT_EQ(currentPrinter().orientation, 1);
    EXPECT_EQ(currentPrinter().paper.name, "40x30mm");
    EXPECT_EQ(currentPrinter().copies, 3);
    EXPECT_EQ(currentPrinter().pageWidthTwips(), 2268);  // 40 mm across
    EXPECT_EQ(currentPrinter().deviceName, queue);
    EXPECT_EQ(defaultsOf(queue).paper.name, "62x29mm");  // the queue's default paper stays
}

// When the server last rewrote the queue's configuration, in seconds.
int configChangeTime(const QString& queue)
{
    // Asks the server directly, past the services under test. A failed request or a missing
    // attribute gives -1, which the caller's check for a positive time rejects.
    static const char* const wanted[] = {"printer-config-change-time"};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, cups::queueUri(queue).constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    // cupsDoRequest() frees the request itself, so just the response is deleted here. It may be
    // null, which the IPP calls below accept.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* attr = ippFindAttribute(response, "printer-config-change-time", IPP_TAG_INTEGER);
    const int time = attr ? ippGetInteger(attr, 0) : -1;
    ippDelete(response);
    return time;
}

// Every write makes the server rewrite its configuration: a value the queue holds is not sent again.
TEST_F(PrinterServices, DefaultsTheQueueHoldsAreNotWrittenAgain)
{
    const QString queue = ownQueue(tp.officeQueue());
    ASSERT_TRUE(SetDefaultCopies(4));
    SetPortrait();
    // The time has a resolution of one second. A rewrite within the same second would leave it
    // unchanged, hence the wait before the calls are repeated.
    const int written = configChangeTime(queue);
    ASSERT_GT(written, 0);
    // The next second, where a rewrite would show.
    QTest::qWaitFor([&] { return QDateTime::currentSecsSinceEpoch() > written; }, 1500);
    EXPECT_TRUE(SetDefaultCopies(4));
    SetPortrait();
    EXPECT_EQ(configChangeTime(queue), written);
    // A different value still goes through, so the comparison with the queue's present value does
    // not block real changes.
    EXPECT_TRUE(SetDefaultCopies(5));
    EXPECT_EQ(defaultsOf(queue).copies, 5);
}

TEST_F(PrinterServices, WithoutCurrentPrinterNothingIsWritten)
{
    // An empty current printer stands for a program with no printer chosen. The services must then
    // do nothing and report false or zero, without falling back on the default destination.
    currentPrinter() = CurrentPrinter{};
    SetLandscape();
    SetCopies(3);
    EXPECT_FALSE(SetDefaultCopies(3));
    EXPECT_EQ(GetPrinterStatus(), 0);
    EXPECT_EQ(GetPrinterJobCount(), 0);
    EXPECT_EQ(SelectForm("A4"), 0);
    EXPECT_TRUE(currentPrinter().deviceName.isEmpty());
    EXPECT_EQ(currentPrinter().duplex, 1);
}

TEST_F(PrinterServices, StatusIsZeroOnlyWhenIdleAndJobCountCountsHeldJobs)
{
    const QString queue = ownQueue(tp.officeQueue());
    EXPECT_EQ(GetPrinterStatus(), 0);
    EXPECT_EQ(GetPrinterJobCount(), 0);

    // Held indefinitely, the job is not printed and so stays in the queue to be counted.
    ASSERT_TRUE(tp.run("lp", {"-d", queue, "-H", "indefinite", "/usr/share/cups/data/default.pdf"}));
    EXPECT_EQ(GetPrinterJobCount(), 1);
    EXPECT_EQ(GetPrinterStatus(), 0);  // a held job keeps the queue idle

    ASSERT_TRUE(tp.run("cupsdisable", {queue}));
    // The status is a set of bits, so each state is tested by its own bit. After the next command
    // the queue is both stopped and rejecting.
    EXPECT_NE(GetPrinterStatus() & StatusPaused, 0);
    ASSERT_TRUE(tp.run("cupsreject", {queue}));
    EXPECT_NE(GetPrinterStatus() & StatusNotAvailable, 0);

    // Each change is undone, including the held job, to show that the status returns to exactly
    // zero and does not keep old bits.
    ASSERT_TRUE(tp.run("cupsenable", {queue}));
    ASSERT_TRUE(tp.run("cupsaccept", {queue}));
    ASSERT_TRUE(tp.run("cancel", {"-a", queue}));
    EXPECT_EQ(GetPrinterStatus(), 0);
    EXPECT_EQ(GetPrinterJobCount(), 0);
}

// The unprivileged case: the same services run as "nobody" change nothing on the queue,
// SetDefaultCopies says so, and the status getters still see the busy queue.
TEST_F(PrinterServices, UserWithoutRightsChangesNothingButSeesTheQueueState)
{
    const QString queue = ownQueue(tp.officeQueue());
    const DevMode before = defaultsOf(queue);
    // The queue is stopped before the job is sent, so the job is still waiting when the probe
    // counts it.
    ASSERT_TRUE(tp.run("cupsdisable", {queue}));
    ASSERT_TRUE(tp.run("lp", {"-d", queue, "/usr/share/cups/data/default.pdf"}));

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // The probe runs as another user, and `env` hands it the settings that lead to the test
    // server. It tries to set landscape, 9 copies and Letter paper on the queue.
    probe.start("runuser",
                QStringList{"-u", "nobody", "--", "env"} + tp.environment() + QStringList{PRINTER_PROBE, queue});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QString out = QString::fromUtf8(probe.readAll()).trimmed();
    ASSERT_EQ(probe.exitCode(), 0) << out.toStdString();
    // Selecting a printer needs no rights, so it succeeds, while SetDefaultCopies reports 0. The
    // status must equal the paused bit alone.
    EXPECT_EQ(out, QString("selected=1 defaultCopies=0 status=%1 jobs=1").arg(StatusPaused)) << out.toStdString();

    const DevMode after = defaultsOf(queue);
    EXPECT_EQ(after.copies, before.copies);
    EXPECT_EQ(after.orientation, before.orientation);
    EXPECT_EQ(after.media, before.media);
    // The stopped queue would otherwise keep the waiting job.
    tp.run("cancel", {"-a", queue});
}

// The user's default is shared with the other tests, which expect the office queue, so the last
// switch restores it.
TEST_F(PrinterServices, SetDefaultPrinterSwitchesTheUsersDefault)
{
    ASSERT_EQ(DefaultPrinterName(), tp.officeQueue());
    EXPECT_TRUE(SetDefaultPrinter(tp.labelQueue()));
    EXPECT_EQ(DefaultPrinterName(), tp.labelQueue());
    EXPECT_FALSE(SetDefaultPrinter("NoSuchPrinter"));
    EXPECT_EQ(DefaultPrinterName(), tp.labelQueue());
    EXPECT_TRUE(SetDefaultPrinter(tp.officeQueue()));
    EXPECT_EQ(DefaultPrinterName(), tp.officeQueue());
}

TEST_F(PrinterServices, LoadDevModeTrustsItsCacheUntilTheNameIsCleared)
{
    // Records each message in place of showing it, so both its text and the number of messages can
    // be checked.
    bexil::test::RecordingPrompts rec;
    DevModeCache cache;
    EXPECT_FALSE(LoadDevMode("NoSuchPrinter", cache, rec));
    EXPECT_FALSE(cache.usable);
    EXPECT_EQ(rec.texts(), QStringList{"打印机NoSuchPrinter不可用！请检查是否正确安装了该打印机。"});
    EXPECT_EQ(rec.recorded.value(0).icon, bexil::ui::MessageIcon::Information);
    EXPECT_EQ(rec.recorded.value(0).title, "打印机设置");

    const QString queue = ownQueue(tp.officeQueue());
    ASSERT_TRUE(LoadDevMode(queue, cache, rec));
    EXPECT_TRUE(cache.usable);
    EXPECT_EQ(cache.printer, queue);
    EXPECT_EQ(cache.mode.copies, 1);

    // Changes the queue behind the cache's back: the cached mode still says 1 copy while the queue
    // holds 3, until forceReread() makes the next load ask the server again.
    ASSERT_TRUE(SetDefaultCopies(3));
    ASSERT_TRUE(LoadDevMode(queue, cache, rec));
    EXPECT_EQ(cache.mode.copies, 1);  // the cache is trusted
    cache.forceReread();
    ASSERT_TRUE(LoadDevMode(queue, cache, rec));
    EXPECT_EQ(cache.mode.copies, 3);
    // Still the one message about the missing printer: the loads that succeeded told the user
    // nothing.
    EXPECT_EQ(rec.recorded.size(), 1);
}

}  // namespace
