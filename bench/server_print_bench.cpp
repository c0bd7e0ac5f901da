// Ten program processes printing at once, 1,000 labels each, every one logged on one
// database server (the server of the tests: BEXIL_TEST_SERVER_INFO, scripts/test-postgres):
// the rows on the server, those lost and those stored twice, and labels per second. The
// printer is the tests' fake (the server is what is measured here). Run by hand:
//   bench/server_print_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "core/app_context.h"
#include "data/schema.h"
#include "labels/label_templates.h"
#include "labels/print_run.h"
#include "support/fake_label_printer.h"
#include "support/test_server.h"
#include "ui/fonts.h"
#include "ui/prompts.h"

#include "silent_prompts.h"

using namespace bexil;
using bench::SilentPrompts;

namespace {

// First argument that turns this same executable into one printing process. main expects the
// folder, the process number and the label count after it, five arguments with the program name.
const char* const kChild = "--print-child";
const QString kFormat3 = QStringLiteral("标签3-79*59");

// One program process: prints `labels` records, item numbers "P<process>-<n>".
int printChild(const QString& folder, int process, int labels)
{
    SilentPrompts prompts;
    ui::setPrompts(&prompts);
    core::AppContext ctx;
    ctx.paths.programFolder = folder;
    // The parent has already made the deployment and recorded the server in this folder, so the
    // path has to be set before the databases are opened.
    core::openDatabases(ctx);
    ctx.database().execute("update 公司信息 set cuuser = ?", {QString("U%1").arg(process)});
    test::FakeLabelPrinter printer;
    labels::LabelTemplates templates;
    labels::LabelRun run{ctx.shared(), ctx.database(), ctx.iniPath(), templates, printer, ui::prompts()};
    // The count passed is one more than the labels wanted: for 1,000 labels it is 1,001, and the
    // check at the end expects the last job to be number 1,000.
    labels::PrintAllLabels(run, labels + 1, [&](int row) {
        // Process and row together make the text unique over all processes, such as P3-17; the
        // parent's count of distinct values depends on that.
        return labels::LabelRequest{2,
                                    kFormat3,
                                    QString("P%1-%2").arg(process).arg(row),
                                    {{"A", "品名", "", "", "", "", "9.9", "", "", "", ""}, "1"}};
    });
    // Becomes the exit code, by which the parent counts failed processes.
    return printer.lastJobId == labels ? 0 : 1;
}

void BM_TenProcessesPrintOnOneServer(benchmark::State& state)
{
    std::optional<test::TestServer> server = test::TestServer::fromEnvironment();
    if (!server || !server->ok()) {
        state.SkipWithError("BEXIL_TEST_SERVER_INFO is not set (scripts/test-postgres start DIR)");
        return;
    }
    const int processes = int(state.range(0));
    const int labels = int(state.range(1));
    // One new database for all processes; the counts below take the whole table, with no filter by
    // run.
    const data::ServerSettings settings = server->newDatabase();
    // Held until the function ends, because a QTemporaryDir deletes its folder when destroyed and
    // the children work in it.
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (int p = 0; p < processes; ++p) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        core::Paths paths{folders.back()->path()};
        core::createDeployment(paths, "888888", "1234");
        data::ServerSettings mine = settings;
        mine.workstation = QString("PC%1").arg(p);
        core::recordServer(paths, mine);
        data::Database db = data::connectToServer(mine);
        // Done here for one workstation after another, before any child starts.
        data::prepareServerSchema(db);
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::vector<std::unique_ptr<QProcess>> children;
        for (int p = 0; p < processes; ++p) {
            children.push_back(std::make_unique<QProcess>());
            // start does not wait for the child to end, so the processes overlap.
            children.back()->start(QCoreApplication::applicationFilePath(),
                                   {kChild, folders[p]->path(), QString::number(p), QString::number(labels)});
        }
        int failed = 0;
        // Waits without a time limit for each child in turn, so the measured seconds run until the
        // slowest has ended. A child that could not be started counts as failed too.
        for (auto& child : children)
            failed += !child->waitForFinished(-1) || child->exitCode() != 0;
        const double seconds = t.nsecsElapsed() / 1e9;
        data::Database db = data::connectToServer(settings);
        const int rows = db.scalar("select count(*) from detail").toInt();
        const int distinct = db.scalar("select count(distinct 标签格式) from detail").toInt();
        state.counters["rows"] = rows;
        // With 10,000 labels expected, 10,001 rows and 9,998 distinct texts give 2 lost and 3
        // twice.
        state.counters["lost"] = processes * labels - distinct;
        state.counters["twice"] = rows - distinct;
        state.counters["failed_processes"] = failed;
        state.counters["labels_per_second"] = rows / seconds;
    }
}
// One iteration only: the database is made before the loop, so a second pass would store the same
// texts again and count them as twice.
BENCHMARK(BM_TenProcessesPrintOnOneServer)->Args({10, 1000})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is made, which reads it; the child processes inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    // Decided before the benchmark library starts, so that a child prints and exits instead of
    // running the benchmark and starting children itself.
    if (argc == 5 && qstrcmp(argv[1], kChild) == 0)
        return printChild(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
