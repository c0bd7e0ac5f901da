// "报   表" over a print log of 100,000, 300,000 and 1,000,000 rows of each of the two logs, end to end: the real main
// window's "打  印" pressed offscreen on a real deployment, timed until the preview
// window has drawn its first page; the peak memory of the process during the runs
// alongside (the deployment made before them not counted).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTest>
#include <map>

#include "report_ui/pages_view.h"
#include "report_ui/report_preview.h"

#include "stats_fixture.h"

using namespace bexil;

namespace {

void reportClick(benchmark::State& state, bench::StatsDeployment* deployment)
{
    if (!deployment) {
        state.SkipWithError("BEXIL_TEST_SERVER_INFO is not set (scripts/test-postgres start DIR)");
        return;
    }
    bench::StatsDeployment& d = *deployment;
    int pages = 0;
    qint64 shownNs = 0;
    QElapsedTimer clock;
    d.commands->runPreview = [&](report::ReportPreview& preview) {
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview))
            state.SkipWithError("the preview was not shown");
        benchmark::DoNotOptimize(preview.grab());  // every control drawn, the first page with them
        shownNs = clock.nsecsElapsed();
        pages = preview.pages()->pageCount();
    };
    bench::resetPeakMemory();
    const double before = bench::residentMegabytes();
    for (auto _ : state) {
        clock.start();
        d.click(&mainwin::MainWindowControls::printReport);
        state.SetIterationTime(shownNs / 1e9);
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = bench::peakMegabytes();
    state.counters["before_MB"] = before;
}
// Arguments: rows, log (0 the bench's own, 1 a store's).
void BM_ReportClickToFirstPage(benchmark::State& state)
{
    reportClick(state, bench::deployment(int(state.range(0)), bench::logOf(state.range(1))));
}
BENCHMARK(BM_ReportClickToFirstPage)
    ->ArgsProduct({{100'000, 300'000, 1'000'000}, {0, 1}})
    ->ArgNames({"rows", "store"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same with the log on the database server.
void BM_ReportClickToFirstPageOnServer(benchmark::State& state)
{
    reportClick(state, bench::deployment(int(state.range(0)), bench::logOf(state.range(1)), true));
}
BENCHMARK(BM_ReportClickToFirstPageOnServer)
    ->ArgsProduct({{1'000'000}, {0, 1}})
    ->ArgNames({"rows", "store"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
