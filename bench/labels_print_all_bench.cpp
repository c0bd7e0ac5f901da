// "打印全部" of 200 records on a label queue of the test print system until its device has
// the last job, beside lp sending the very documents the device received one at a time,
// each after the printer is idle again; the share of the run spent waiting for the idle
// printer and the slowest request to the spooler.
// The same run as one job (1 to 3 copies a record), until the printer's device has it,
// beside lp sending the very document the device received.
// The wait for a printer that holds a job: the share of one core it uses meanwhile.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <sys/resource.h>

#include "core/ini_file.h"
#include "labels/cups_label_printer.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/one_job_print.h"
#include "labels/print_run.h"
#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/printer_services.h"
#include "support/label_queue.h"
#include "support/test_printer.h"
#include "ui/prompts.h"

#include "bench_deployment.h"
#include "silent_prompts.h"

using namespace bexil;
using bench::SilentPrompts;

namespace {

// Runs the request and keeps the longest time one took.
template <typename F> auto timedRequest(qint64& slowestNs, F request)
{
    QElapsedTimer t;
    t.start();
    auto result = request();
    slowestNs = std::max(slowestNs, t.nsecsElapsed());
    return result;
}

// The CUPS printer, timing each wait from its first poll to the poll that finds it idle,
// and every request: the state, the defaults, the job.
class TimedPrinter : public labels::CupsLabelPrinter {
public:
    TimedPrinter() : CupsLabelPrinter(nullptr) {}
    labels::PrinterState state() override
    {
        if (!waiting_.isValid())
            waiting_.start();
        const labels::PrinterState s = timedRequest(slowestNs, [&] { return CupsLabelPrinter::state(); });
        ++polls;
        if (s.jobs == 0 && s.status == 0) {
            waitedNs += waiting_.nsecsElapsed();
            waiting_.invalidate();
        }
        return s;
    }
    void setDefaultCopies(int copies) override
    {
        timedRequest(slowestNs, [&] {
            CupsLabelPrinter::setDefaultCopies(copies);
            return 0;
        });
    }
    printers::PrintJobResult printLabels(const QList<labels::LabelCopies>& labels, const QString& title) override
    {
        return timedRequest(slowestNs, [&] { return CupsLabelPrinter::printLabels(labels, title); });
    }
    qint64 waitedNs = 0;
    qint64 slowestNs = 0;
    int polls = 0;

private:
    QElapsedTimer waiting_;
};

// Whether the queue holds no job and reports no status, asked at once.
bool queueIdle(const QString& queue)
{
    const printers::cups::QueueInfo info = printers::cups::queueInfo(queue);
    return info.queuedJobs == 0 && printers::statusWord(info) == 0;
}

// lp sending each document once the queue is idle again, as fast as the queue allows:
// its state asked every 5 ms. Seconds, or -1 when lp failed.
double lpOneAtATime(const test::TestPrinter& tp, const QString& queue, const QStringList& documents)
{
    QElapsedTimer total;
    total.start();
    for (const QString& document : documents) {
        while (!queueIdle(queue))
            QThread::msleep(5);
        if (!tp.run("lp", {"-d", queue, "-t", test::TestPrinter::uniqueTitle("lp"), document}))
            return -1;
    }
    while (!queueIdle(queue))
        QThread::msleep(5);
    return total.nsecsElapsed() / 1e9;
}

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
    const QString queue = tp.ok() ? test::addLabelQueueOf100x50(tp) : QString();
    if (queue.isEmpty() || !printers::selectPrinter(queue)) {
        state.SkipWithError(qPrintable("no test printer: " + tp.error()));
        return;
    }
    bench::BenchDeployment dep;
    test::writeDesignedFieldWidths(dep.paths.iniPath());
    labels::LabelTemplates templates;
    TimedPrinter printer;
    labels::LabelRun run{dep.db, dep.db, dep.paths.iniPath(), templates, printer, ui::prompts()};
    const int records = int(state.range(0));
    const QString format = formats::formatNames()[3];

    for (auto _ : state) {
        QStringList items;
        for (int row = 1; row <= records; ++row)
            items << test::TestPrinter::uniqueTitle("A");
        QElapsedTimer total;
        total.start();
        labels::PrintAllLabels(run, records + 1, [&](int row) {
            return labels::LabelRequest{
                3,
                format,
                format,
                {{items[row - 1], "纯棉针织衫", "广东广州", "XL", "件", "100%棉", "128.5", "", "01", "02", "03"}, "1"}};
        });
        const std::optional<test::ReceivedJob> last = tp.waitForJob(queue, "bq4 " + items.last(), 120000);
        const double seconds = total.nsecsElapsed() / 1e9;
        QStringList documents;
        for (const QString& item : items)
            if (const auto job = tp.waitForJob(queue, "bq4 " + item, 0))
                documents << job->document;
        if (!last || documents.size() != records) {
            state.SkipWithError(
                qPrintable(QString("the test printer received %1 of %2 jobs").arg(documents.size()).arg(records)));
            return;
        }
        const double lpSeconds = lpOneAtATime(tp, queue, documents);
        if (lpSeconds < 0) {
            state.SkipWithError("lp failed");
            return;
        }
        state.counters["ours_s"] = seconds;
        state.counters["lp_s"] = lpSeconds;
        state.counters["ours_over_lp"] = seconds / lpSeconds;
        state.counters["waiting_share"] = printer.waitedNs / 1e9 / seconds;
        state.counters["polls_per_record"] = double(printer.polls) / records;
        state.counters["slowest_request_s"] = printer.slowestNs / 1e9;
    }
}
BENCHMARK(BM_PrintAllToTestQueue)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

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
    labels::LabelRun run{dep.db, dep.db, dep.paths.iniPath(), templates, printer, ui::prompts()};
    const QString format = formats::formatNames()[3];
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
        const bool idle = labels::waitForIdlePrinter(printer, prompts, [&] { return wall.elapsed() >= waitMs; });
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
