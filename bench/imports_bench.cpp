// The import of the largest sheet the imports read (rows 2 to 32766) into 打印数据,
// reading and storing, per workbook format. Notices are not shown.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/deployment.h"
#include "imports/print_data_import.h"
#include "sheets/workbook_writer.h"

using namespace bexil;

namespace {

QString writeItemSheet(const QString& path)
{
    sheets::WorkbookWriter writer;
    auto& sheet = writer.addSheet("商品", {"货号", "品名", "类", "种", "品", "产地", "规格", "单位", "材质", "零售价",
                                           "降价原因", "打印数量"});
    for (int r = 2; r <= imports::kMaxImportRow; ++r) {
        sheet.rows.append({QString("A%1").arg(r), "羊毛衫", "01", "02", "03", "上海", "XL", "件", "羊毛",
                           " 12.50 ", "换季", sheets::CellValue(double(r % 7))});
    }
    writer.save(path);
    return path;
}

void importSheet(benchmark::State& state, const char* extension)
{
    QTemporaryDir dir;
    core::Paths paths{dir.path()};
    core::createDeployment(paths, "888888", "1234");
    const auto settings = core::readDeploymentSettings(paths);
    data::Database db = data::Database::open(paths.databasePath(), settings.databasePassword);
    const QString path = writeItemSheet(dir.filePath(QString("items.") + extension));

    for (auto _ : state) {
        const auto workbook = sheets::openWorkbook(path);
        // As the command runs it: the rows are committed at each report of the progress.
        const auto outcome = imports::ImportPrintData(db, *workbook, {[](int) {}, {}, imports::kProgressIntervalMs});
        state.PauseTiming();
        if (outcome.failed() || db.scalar("select count(*) from 打印数据").toInt() != imports::kMaxImportRow - 1)
            state.SkipWithError("import failed");
        db.execute("delete from 打印数据");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (imports::kMaxImportRow - 1));
}

}  // namespace

BENCHMARK_CAPTURE(importSheet, xls, "xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(importSheet, xlsx, "xlsx")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
