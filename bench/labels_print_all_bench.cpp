// "打印全部" of 200 records on the label queue of the test print system: labels per
// second, and the share of the run spent waiting for the printer to become idle.
// The same run as one job (1 to 3 copies a record), until the printer's device has it,
// beside lp sending the very document the device received.
// The wait for a printer that holds a job: the share of one core it uses meanwhile.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <sys/resource.h>

#include "core/ini_file.h"
#include "labels/cups_label_printer.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/one_job_print.h"
#include "labels/print_run.h"
#include "printers/current_printer.h"
#include "support/label_queue.h"
#include "support/test_printer.h"
#include "ui/prompts.h"

#include "bench_deployment.h"
#include "silent_prompts.h"

using namespace bexil;
using bench::SilentPrompts;

namespace {

// The CUPS printer, timing each wait from its first poll to the poll that finds it idle.
class TimedPrinter : public labels::CupsLabelPrinter {
public:
    TimedPrinter() : CupsLabelPrinter(nullptr) {}
    labels::PrinterState state() override
    {
        if (!waiting_.isValid())
            waiting_.start();
        const labels::PrinterState s = CupsLabelPrinter::state();
        if (s.jobs == 0 && s.status == 0) {
            waitedNs += waiting_.nsecsElapsed();
            waiting_.invalidate();
        }
        return s;
    }
    qint64 waitedNs = 0;

private:
    QElapsedTimer waiting_;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_PrintAllToTestQueue(benchmark::State& state)
{
    static SilentPrompts prompts;
    ui::setPrompts(&prompts);
    test::TestPrinter& tp = test::TestPrinter::instance();
    if (!tp.ok() || !printers::selectPrinter(tp.labelQueue())) {
        state.SkipWithError(qPrintable("no test printer: " + tp.error()));
        return;
    }
    bench::BenchDeployment dep;
    for (const QString& field : labels::fieldNames())
        core::WriteIni(dep.paths.iniPath(), "格式", field, "1875");
    labels::LabelTemplates templates;
    TimedPrinter printer;
    labels::LabelRun run{dep.db, dep.db, dep.paths.iniPath(), templates, printer};
    const int records = int(state.range(0));
    const QString format = labels::formatNames()[3];

    for (auto _ : state) {
        QElapsedTimer total;
        total.start();
        labels::PrintAllLabels(run, records + 1, [&](int row) {
            return labels::LabelRequest{3,
                                        format,
                                        format,
                                        {{QString("A%1").arg(row), "纯棉针织衫", "广东广州", "XL", "件", "100%棉",
                                          "128.5", "", "01", "02", "03"},
                                         "1"}};
        });
        const double seconds = total.nsecsElapsed() / 1e9;
        state.counters["labels_per_second"] = records / seconds;
        state.counters["waiting_share"] = printer.waitedNs / 1e9 / seconds;
    }
}
BENCHMARK(BM_PrintAllToTestQueue)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_PrintAllAsOneJobBesideLp(benchmark::State& state)
{
    static SilentPrompts prompts;
    ui::setPrompts(&prompts);
    test::TestPrinter& tp = test::TestPrinter::instance();
    const QString queue = tp.ok() ? test::addLabelQueueOf100x50(tp) : QString();
    if (queue.isEmpty() || !printers::selectPrinter(queue)) {
        state.SkipWithError(qPrintable("no test printer: " + tp.error()));
        return;
    }
    bench::BenchDeployment dep;
    test::writeDesignedFieldWidths(dep.paths.iniPath());
    labels::LabelTemplates templates;
    labels::CupsLabelPrinter printer(nullptr);
    labels::LabelRun run{dep.db, dep.db, dep.paths.iniPath(), templates, printer};
    const QString format = labels::formatNames()[3];
    // The first item number tells this run's job from those the printer kept before.
    const QString first = test::TestPrinter::uniqueTitle("A");
    QList<labels::LabelRequest> records;
    for (int r = 0; r < int(state.range(0)); ++r)
        records << labels::LabelRequest{3,
                                        format,
                                        format,
                                        {{r == 0 ? first : QString("A%1").arg(r), "纯棉针织衫", "广东广州", "XL", "件",
                                          "100%棉", "128.5", "", "01", "02", "03"},
                                         QString::number(1 + r % 3)}};

    for (auto _ : state) {
        QElapsedTimer ours;
        ours.start();
        const int jobId = labels::PrintAllAsOneJob(run, records);
        const QString title = QString("bq4 %1 等%2条").arg(first).arg(records.size());
        const std::optional<test::ReceivedJob> received =
            jobId > 0 ? tp.waitForJob(queue, title, 120000) : std::nullopt;
        const double oursSeconds = ours.nsecsElapsed() / 1e9;
        if (!received) {
            state.SkipWithError("the test printer received no job");
            return;
        }
        const QString lpTitle = test::TestPrinter::uniqueTitle("lp");
        QElapsedTimer lp;
        lp.start();
        if (!tp.run("lp", {"-d", queue, "-t", lpTitle, received->document}) || !tp.waitForJob(queue, lpTitle, 120000)) {
            state.SkipWithError("lp's job was not received");
            return;
        }
        const double lpSeconds = lp.nsecsElapsed() / 1e9;
        state.counters["ours_s"] = oursSeconds;
        state.counters["lp_s"] = lpSeconds;
        state.counters["ours_over_lp"] = oursSeconds / lpSeconds;
    }
}
BENCHMARK(BM_PrintAllAsOneJobBesideLp)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A job held in the queue (as when the paper is not loaded) keeps the wait going: CPU
// time of the process over wall time while it waits, in share of one core.
void BM_WaitWhileAJobIsHeld(benchmark::State& state)
{
    static SilentPrompts prompts;
    ui::setPrompts(&prompts);
    test::TestPrinter& tp = test::TestPrinter::instance();
    const QString queue = tp.ok() ? tp.addQueue(tp.labelQueue()) : QString();
    QTemporaryFile document;
    if (queue.isEmpty() || !document.open() || document.write("held\n") < 0 || !document.flush()
        || !tp.run("lp", {"-d", queue, "-H", "hold", document.fileName()}) || !printers::selectPrinter(queue)) {
        state.SkipWithError(qPrintable("no held job on the test printer: " + tp.error()));
        return;
    }
    labels::CupsLabelPrinter printer(nullptr);
    const int waitMs = int(state.range(0));
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpuBefore = cpuSeconds();
        wall.start();
        const bool idle = labels::waitForIdlePrinter(printer, [&] { return wall.elapsed() >= waitMs; });
        const double cpu = cpuSeconds() - cpuBefore;
        const double seconds = wall.nsecsElapsed() / 1e9;
        if (idle)
            state.SkipWithError("the held job did not keep the printer busy");
        state.counters["cpu_share_of_one_core"] = cpu / seconds;
    }
    tp.run("cancel", {"-a", queue});
}
BENCHMARK(BM_WaitWhileAJobIsHeld)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
