// Imports into 打印数据 of a real deployment, reading and storing as the command
// does (notices not shown): 32,766 rows from .xls and from .xlsx, and a full .xlsx
// sheet of 1,048,576 rows with the process's peak memory: repeated texts from our
// writer, or texts that never repeat, all shared strings, as Excel writes them
// (bench/make_varied_workbook.py).
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_deployment.h"
#include "imports/print_data_import.h"
#include "sheets/workbook_writer.h"

using namespace bexil;

namespace {

constexpr int kRows = 32766;
constexpr int kFullSheetRows = 1048576;

const QStringList kHeading = {"货号", "品名", "类",   "种",     "品",       "产地",
                              "规格", "单位", "材质", "零售价", "降价原因", "打印数量"};

QString writeItemSheet(const QString& path)
{
    sheets::WorkbookWriter writer;
    auto& sheet = writer.addSheet("商品", kHeading);
    for (int r = 2; r <= kRows; ++r) {
        sheet.rows.append({QString("A%1").arg(r), "羊毛衫", "01", "02", "03", "上海", "XL", "件", "羊毛", " 12.50 ",
                           "换季", sheets::CellValue(double(r % 7))});
    }
    writer.save(path);
    return path;
}

// The full sheet handed to the writer row by row (a feed), so that the peak memory
// measured is the import's.
QString writeFullSheet(const QString& path)
{
    sheets::WorkbookWriter writer;
    auto& sheet = writer.addSheet("商品", kHeading);
    sheet.feed = [r = 1](QList<sheets::CellValue>& row) mutable {
        if (++r > kFullSheetRows)
            return false;
        row = {
            QString("A%1").arg(r),           "羊毛衫", "01", "02", "03", "上海", "XL", "件", "羊毛", " 12.50 ", "换季",
            sheets::CellValue(double(r % 7))};
        return true;
    };
    try {
        writer.save(path);
    } catch (const sheets::WorkbookError&) {
        return {};
    }
    return path;
}

// The process's peak resident memory since the last reset (Linux: clear_refs 5), MB.
void resetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}
double peakMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto m = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : 0;
}

void importFile(benchmark::State& state, const QString& path, int rows)
{
    bench::BenchDeployment deployment;
    data::Database& db = deployment.db;
    resetPeakMemory();
    state.counters["before_MB"] = peakMegabytes();
    for (auto _ : state) {
        const auto workbook = sheets::openWorkbook(path);
        // As the command runs it, with its progress reports.
        const auto outcome = imports::ImportPrintData(db, *workbook, {[](int) {}, {}, imports::kProgressIntervalMs});
        state.PauseTiming();
        if (outcome.failed() || db.scalar("select count(*) from 打印数据").toInt() != rows - 1)
            state.SkipWithError("import failed");
        db.execute("delete from 打印数据");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (rows - 1));
    state.counters["peak_MB"] = peakMegabytes();
}

void importItemSheet(benchmark::State& state, const char* extension)
{
    QTemporaryDir dir;
    importFile(state, writeItemSheet(dir.filePath(QString("items.") + extension)), kRows);
}

void importFullSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeFullSheet(dir.filePath("full.xlsx"));
    if (path.isEmpty())
        state.SkipWithError("could not write the workbook");
    else
        importFile(state, path, kFullSheetRows);
}

void importVariedSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("varied.xlsx");
    const int made = QProcess::execute(
        "python3", {BEXIL_BENCH_DIR "/make_varied_workbook.py", path, QString::number(kFullSheetRows)});
    if (made != 0)
        state.SkipWithError("could not write the workbook");
    else
        importFile(state, path, kFullSheetRows);
}

}  // namespace

BENCHMARK_CAPTURE(importItemSheet, xls, "xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(importItemSheet, xlsx, "xlsx")->Unit(benchmark::kMillisecond);
// Peaks since the deployment was made; run each alone (--benchmark_filter) for its own.
BENCHMARK(importFullSheet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(importVariedSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
