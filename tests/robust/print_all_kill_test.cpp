#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "labels/label_templates.h"
#include "labels/print_log.h"
#include "labels/print_run.h"
#include "support/fake_label_printer.h"
#include "support/label_queue.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_printer.h"

#include "silent_start.h"

using namespace bexil;

namespace {

const QString kFormat4 = QStringLiteral("标签4-60*45");

// A printer that sees how many print log rows there are when a job goes out.
class LogWatchingPrinter : public test::FakeLabelPrinter {
public:
    LogWatchingPrinter(data::Database& db) : db_(db) {}
    printers::PrintJobResult printLabels(const QList<labels::LabelCopies>& labels, const QString& title) override
    {
        rowsAtJob << db_.scalar("select count(*) from detail").toInt();
        return test::FakeLabelPrinter::printLabels(labels, title);
    }
    QList<int> rowsAtJob;

private:
    data::Database& db_;
};

// The row is stored before the job goes out, so no job is ever without its row; a
// refused job leaves no row.
TEST(PrintLog, IsStoredBeforeTheJobAndTakenBackWhenTheJobIsRefused)
{
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    LogWatchingPrinter printer(dep.db());
    labels::LabelTemplates templates;
    labels::LabelRun run{dep.db(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
    const labels::LabelRequest request{
        3, kFormat4, kFormat4, {{"A1", "品名", "", "", "", "", "1", "", "", "", ""}, "2"}};
    labels::PrintCurrentLabel(run, request);
    EXPECT_EQ(printer.rowsAtJob, QList<int>({1}));
    printer.refusal = "打印机FakeLabel拒绝接受打印任务";
    EXPECT_EQ(labels::PrintCurrentLabel(run, request).outcome, labels::LabelOutcome::Failed);
    EXPECT_EQ(printer.rowsAtJob, QList<int>({1, 2}));
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 1);
}

// Print runs of robust_child against a label queue of the test printer, killed or ended
// on the way; the next start settles what they left.
class PrintKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        queue = test::addLabelQueueOf100x50(tp);
        ASSERT_FALSE(queue.isEmpty());
        test::writeDesignedFieldWidths(dep.paths().iniPath());
        dep.db().execute("update 公司信息 set cuuser = ?", {"888888"});
        dep.context().db.reset();
    }
    // Items that no other job has; record i prints i copies.
    static QStringList newItems(int count)
    {
        QStringList items;
        for (int i = 0; i < count; ++i)
            items << test::TestPrinter::uniqueTitle("K");
        return items;
    }
    void startChild(QProcess& child, const QStringList& args, const QString& exitAt = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& var : tp.environment())
            env.insert(var.section('=', 0, 0), var.section('=', 1));
        if (!exitAt.isEmpty())
            env.insert("BEXIL_TEST_EXIT_AT", exitAt);
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(ROBUST_CHILD), args);
        ASSERT_TRUE(child.waitForStarted());
    }
    // The program's next start: what it said.
    QString nextStart()
    {
        QProcess start;
        startChild(start, {"start", dep.folder()});
        EXPECT_TRUE(start.waitForFinished(30000));
        EXPECT_EQ(start.exitCode(), 0);
        return QString::fromUtf8(start.readAllStandardOutput());
    }
    // Waits until the print system holds no unfinished job of the queue.
    void waitForEmptyQueue()
    {
        QElapsedTimer t;
        t.start();
        QString out = "x";
        while (!out.trimmed().isEmpty() && t.elapsed() < 20000)
            tp.run("lpstat", {"-o", queue}, &out);
    }
    // The records (1 for the first item) whose job the device received; the first `sure`
    // ones are waited for.
    QList<int> receivedRecords(const QStringList& items, int sure)
    {
        waitForEmptyQueue();
        QList<int> records;
        for (int i = 1; i <= items.size(); ++i)
            if (tp.waitForJob(queue, "bq4 " + items[i - 1], i <= sure ? 5000 : 300))
                records << i;
        return records;
    }
    // The quantities of the print log rows (record i logs i), and how many are pending.
    QList<int> loggedRecords(int* pending = nullptr)
    {
        dep.reopen();
        QList<int> logged;
        for (const auto& row : dep.db().query("select 打印数量 from detail order by id").rows)
            logged << int(row[0].toDouble());
        if (pending)
            *pending = dep.db().scalar("select count(*) from detail where 作业号 < 0").toInt();
        dep.context().db.reset();
        return logged;
    }

    test::TestPrinter& tp = test::TestPrinter::instance();
    test::TempDeployment dep;
    QString queue;
};

struct KillPoint {
    const char* command;
    const char* exitAt;  // BEXIL_TEST_EXIT_AT
    int records;         // listed
    QList<int> logged;   // records logged after the next start: those the device received
    int removedLabels;   // what the notice says was taken out (one row), 0 for no notice
};

void PrintTo(const KillPoint& k, std::ostream* os) { *os << k.command << " exit at " << k.exitAt; }

class PrintKillAt : public PrintKill, public ::testing::WithParamInterface<KillPoint> {};

// Ended right after the pending row was stored, or right after the spooler accepted the
// job: the next start leaves one row per received job, and says when it removed one.
TEST_P(PrintKillAt, NextStartLeavesOneRowPerReceivedJob)
{
    const KillPoint& k = GetParam();
    const QStringList items = newItems(k.records);
    QProcess child;
    startChild(child, QStringList{k.command, dep.folder(), queue} + items, k.exitAt);
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), labels::kTestExitCode) << child.readAllStandardOutput().toStdString();

    int pending = 0;
    EXPECT_EQ(loggedRecords(&pending).size(), k.logged.size() + (k.removedLabels ? 1 : 0));
    EXPECT_EQ(pending, 1);

    const QString said = nextStart();
    if (k.removedLabels)
        EXPECT_EQ(said, "prompt " + labels::removedPrintsText({1, double(k.removedLabels)}) + "\n");
    else
        EXPECT_EQ(said, "");
    EXPECT_EQ(receivedRecords(items, int(k.logged.size())), k.logged);
    EXPECT_EQ(loggedRecords(&pending), k.logged);
    EXPECT_EQ(pending, 0);
    test::expectSilentNextStart(dep);
}

INSTANTIATE_TEST_SUITE_P(Points, PrintKillAt,
                         ::testing::Values(KillPoint{"print-current", "pending", 1, {}, 1},
                                           KillPoint{"print-current", "accepted", 1, {1}, 0},
                                           KillPoint{"print-all", "pending:2", 3, {1}, 2},
                                           KillPoint{"print-all", "accepted:2", 3, {1, 2}, 0}),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             QString name = QString(info.param.command) + '_' + info.param.exitAt;
                             return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
                         });

// A print-all killed after some jobs, wherever the next record then is: after the next
// start each job the device received has its row once, and no row is without its job.
TEST_F(PrintKill, EveryReceivedJobHasItsPrintLogRowOnce)
{
    constexpr int kRecords = 8, kKillAfter = 3;
    const QStringList items = newItems(kRecords);
    QProcess child;
    startChild(child, QStringList{"print-all", dep.folder(), queue} + items);
    const bool arrived = tp.waitForJob(queue, "bq4 " + items[kKillAfter - 1], 40000).has_value();
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(arrived) << child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the run ended before the kill";

    nextStart();
    const QList<int> jobs = receivedRecords(items, kKillAfter);
    EXPECT_GE(jobs.size(), kKillAfter);
    int pending = 0;
    EXPECT_EQ(loggedRecords(&pending), jobs);
    EXPECT_EQ(pending, 0);
    test::expectSilentNextStart(dep);
}

}  // namespace

namespace {

// Print-all as one job, ended right after its rows were stored or right after the spooler
// took the job: the next start removes all the rows or confirms all of them.
TEST_F(PrintKill, OneJobRunLeavesEveryRowOrNone)
{
    core::WriteIni(dep.paths().iniPath(), "系统", "合并打印作业", "1");
    struct Case {
        const char* exitAt;
        bool received;
    };
    for (const Case c : {Case{"pending", false}, Case{"accepted", true}}) {
        SCOPED_TRACE(c.exitAt);
        const QStringList items = newItems(3);
        QProcess child;
        startChild(child, QStringList{"print-all", dep.folder(), queue} + items, c.exitAt);
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitCode(), labels::kTestExitCode) << child.readAllStandardOutput().toStdString();
        int pending = 0;
        EXPECT_EQ(loggedRecords(&pending).size(), 3);
        EXPECT_EQ(pending, 3);

        EXPECT_EQ(nextStart(), c.received ? QString() : "prompt " + labels::removedPrintsText({3, 6}) + "\n");
        waitForEmptyQueue();
        EXPECT_EQ(tp.waitForJob(queue, "bq4 " + items[0] + " 等3条", c.received ? 5000 : 300).has_value(), c.received);
        EXPECT_EQ(loggedRecords(&pending), (c.received ? QList<int>{1, 2, 3} : QList<int>{}));
        EXPECT_EQ(pending, 0);
        dep.reopen();
        dep.db().execute("delete from detail");
        dep.context().db.reset();
    }
}

}  // namespace
