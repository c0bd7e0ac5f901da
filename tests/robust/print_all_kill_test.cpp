#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include "support/fake_label_printer.h"
#include "labels/label_templates.h"
#include "labels/print_run.h"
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
    printers::PrintJobResult print(const report::Report& report, const report::ReportData& data, int copies,
                                   const QString& title) override
    {
        rowsAtJob << db_.scalar("select count(*) from detail").toInt();
        return test::FakeLabelPrinter::print(report, data, copies, title);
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
    labels::LabelRun run{dep.db(), dep.db(), dep.paths().iniPath(), templates, printer};
    const labels::LabelRequest request{3, kFormat4, kFormat4, {"A1", "品名", "", "", "", "", "1", "", "", "", ""}, "2"};
    labels::PrintCurrentLabel(run, request);
    EXPECT_EQ(printer.rowsAtJob, QList<int>({1}));
    printer.refusal = "打印机FakeLabel拒绝接受打印任务";
    EXPECT_EQ(labels::PrintCurrentLabel(run, request).outcome, labels::LabelOutcome::Failed);
    EXPECT_EQ(printer.rowsAtJob, QList<int>({1, 2}));
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 1);
}

class PrintAllKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        queue = test::addLabelQueueOf100x50(tp);
        ASSERT_FALSE(queue.isEmpty());
        test::writeDesignedFieldWidths(dep.paths().iniPath());
        dep.db().execute("update 公司信息 set cuuser = ?", {"888888"});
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

    test::TestPrinter& tp = test::TestPrinter::instance();
    test::TempDeployment dep;
    QString queue;
};

// A print-all killed after some jobs: each job in the queue has its row, none twice.
TEST_F(PrintAllKill, EveryJobInTheQueueHasItsPrintLogRowOnce)
{
    constexpr int kRecords = 8, kKillAfter = 3;
    QStringList items;
    // Quantities tell the log rows apart: record i prints i copies.
    for (int i = 1; i <= kRecords; ++i)
        items << test::TestPrinter::uniqueTitle("K");
    dep.context().db.reset();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& var : tp.environment())
        env.insert(var.section('=', 0, 0), var.section('=', 1));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(ROBUST_CHILD), QStringList{"print-all", dep.folder(), queue} + items);
    ASSERT_TRUE(child.waitForStarted());
    const bool arrived = tp.waitForJob(queue, "bq4 " + items[kKillAfter - 1], 40000).has_value();
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(arrived) << child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the run ended before the kill";

    waitForEmptyQueue();
    QList<int> jobs;
    for (int i = 1; i <= kRecords; ++i)
        if (tp.waitForJob(queue, "bq4 " + items[i - 1], i <= kKillAfter ? 5000 : 300))
            jobs << i;
    dep.reopen();
    QList<int> logged;
    for (const auto& row : dep.db().query("select 打印数量 from detail order by id").rows)
        logged << int(row[0].toDouble());
    for (int i : jobs)
        EXPECT_EQ(logged.count(i), 1) << "record " << i << " logged " << logged.count(i) << " times";
    for (int i : logged)
        EXPECT_EQ(logged.count(i), 1) << "record " << i;
    // At most the record whose job was on its way has a row without its job.
    EXPECT_LE(logged.size(), jobs.size() + 1);
    EXPECT_GE(jobs.size(), kKillAfter);

    test::expectSilentNextStart(dep);
}

}  // namespace
