// Drawing the record grid when one cell holds a text of the given length.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "main/query_table_model.h"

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

}  // namespace
