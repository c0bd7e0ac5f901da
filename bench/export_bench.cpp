// "导出xls" end to end: the real main window's button pressed offscreen on a real
// deployment, the file name chosen, until the workbook is in place: 100,000 and 1,000,000
// log rows to .xlsx and 65,535 (the most one .xls sheet holds) to .xls, each of the two logs
// (argument store: 0 the bench's own, 1 a store's). The peak memory of the
// process during the runs alongside (the deployment made before them not counted).
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include "stats_fixture.h"

using namespace bexil;

namespace {

void exportPeriod(benchmark::State& state, int rows, const char* suffix, bool onServer = false)
{
    bench::StatsDeployment* deployment = bench::deployment(rows, bench::logOf(state.range(0)), onServer);
    if (!deployment) {
        state.SkipWithError("BEXIL_TEST_SERVER_INFO is not set (scripts/test-postgres start DIR)");
        return;
    }
    bench::StatsDeployment& d = *deployment;
    const QString path = d.dep.folder() + "/bench." + suffix;
    d.commands->chooseExportFile = [&](const QString&) { return path; };
    bench::resetPeakMemory();
    const double before = bench::residentMegabytes();
    for (auto _ : state) {
        QFile::remove(path);
        d.click(&mainwin::MainWindowControls::exportReport);
        if (!QFileInfo::exists(path))
            state.SkipWithError("no workbook written");
    }
    state.counters["rows"] = rows;
    state.counters["MB_file"] = QFileInfo(path).size() / 1e6;
    state.counters["peak_MB"] = bench::peakMegabytes();
    state.counters["before_MB"] = before;
}

void BM_ExportXlsx(benchmark::State& state) { exportPeriod(state, 100'000, "xlsx"); }
BENCHMARK(BM_ExportXlsx)->ArgName("store")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportXlsxMillion(benchmark::State& state) { exportPeriod(state, 1'000'000, "xlsx"); }
BENCHMARK(BM_ExportXlsxMillion)->ArgName("store")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportXls(benchmark::State& state) { exportPeriod(state, 65'535, "xls"); }
BENCHMARK(BM_ExportXls)->ArgName("store")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000,000 rows on the database server to .xlsx.
void BM_ExportXlsxOnServer(benchmark::State& state) { exportPeriod(state, 1'000'000, "xlsx", true); }
BENCHMARK(BM_ExportXlsxOnServer)->ArgName("store")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
