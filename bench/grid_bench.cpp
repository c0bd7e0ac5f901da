// The record grid: drawing it when one cell holds a text of the given length, and the
// main window's peak memory once its record list shows a 打印数据 of many varied rows
// (every text different from row to row, as an imported store's items are).
#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <QTableView>

#include "bench_end.h"
#include "main/main_window.h"
#include "main/query_table_model.h"
#include "main/record_list.h"
#include "silent_prompts.h"
#include "stats_fixture.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

void BM_PaintGridWithLongText(benchmark::State& state)
{
    data::Rows rows;
    rows.columns = {"编号", "货号", "品名"};
    rows.rows.append({1, "A1", QString(int(state.range(0)), QChar(0x5B57))});
    mainwin::QueryTableModel model;
    model.setRows(rows);
    QTableView view;
    view.setModel(&model);
    view.resize(369, 273);  // the main window's grid
    for (auto _ : state)
        benchmark::DoNotOptimize(view.viewport()->grab());
}
BENCHMARK(BM_PaintGridWithLongText)->Arg(10)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Fills 打印数据 with `rows` records whose texts never repeat, quantities 1 to 5,000, a
// block of rows per statement (so that the statements' own memory stays small).
void fillVariedRecords(data::Database& db, int rows)
{
    constexpr int kBlock = 10'000;
    data::Transaction t(db);
    for (int first = 1; first <= rows; first += kBlock) {
        db.execute(QStringLiteral("with recursive n(i) as (select ? union all select i + 1 from n where i < ?) "
                                  "insert into 打印数据 (货号, 品名, 类, 种, 品, 产地, 规格, 单位, 材质, 零售价, "
                                  "降价原因, 打印数量) "
                                  "select printf('V%07d', i), '羊毛衫' || i, (i % 97) || i, (i % 89) || '-' || i, "
                                  "(i % 83) || '.' || i, '上海' || i, 'XL-' || i, '件' || i, '羊毛' || i, "
                                  "(i % 1000) + (i % 100) / 100.0, '换季' || i, 1 + (i * 4793) % 5000 from n"),
                   {first, std::min(rows, first + kBlock - 1)});
    }
    t.commit();
}

// RefreshPrintDataList of the main window over `rows` records, then the grid drawn at its
// first and last rows, with the process's memory once the records were stored and its peak after.
void BM_RecordListOfVariedRows(benchmark::State& state)
{
    const int rows = int(state.range(0));
    bench::SilentPrompts prompts;
    ui::setPrompts(&prompts);
    test::TempDeployment dep;
    {
        // The window empties 打印数据 as it opens.
        mainwin::MainWindow window(dep.context());
        mainwin::RecordList& records = window.records();
        fillVariedRecords(dep.db(), rows);
        state.counters["before_MB"] = bench::residentMegabytes();
        bench::resetPeakMemory();
        for (auto _ : state) {
            records.RefreshPrintDataList();
            QTableView* grid = records.grid();
            benchmark::DoNotOptimize(grid->viewport()->grab());
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            benchmark::DoNotOptimize(grid->viewport()->grab());
            if (records.gridRowCount() != rows + 1
                || records.cellText(rows, 1) != QString("V%1").arg(rows, 7, 10, QChar('0')))
                state.SkipWithError("the grid does not show the records");
        }
        state.counters["peak_MB"] = bench::peakMegabytes();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    ui::setPrompts(nullptr);
}
// Peaks since the records were stored; run each alone (--benchmark_filter) for its own.
BENCHMARK(BM_RecordListOfVariedRows)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
