// Reading the largest sheet the import takes (32,766 rows of 12 columns) in each format.
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace bexil::sheets;

constexpr int kRows = 32766;

QString itemWorkbook(const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The library may call a benchmark function several times to settle the iteration count; the
    // static folder lasts until the process exits, so a later call finds the file of an earlier
    // one.
    if (QFile::exists(path))
        return path;
    WorkbookWriter book;
    SheetTable& sheet = book.addSheet(
        "商品", {"货号", "品名", "类", "种", "品", "产地", "规格", "单位", "材质", "零售价", "降价原因", "打印数量"});
    sheet.rows.reserve(kRows - 1);
    // The heading takes row 1, so r is the sheet's own row number and there are 32,765 data rows.
    // Row 2 gets item "A000002", price " 2.50 " and quantity 2.
    for (int r = 2; r <= kRows; ++r)
        sheet.rows.append({QString("A%1").arg(r, 6, 10, QChar('0')), QString("羊毛衫%1").arg(r % 97), "01", "02", "03",
                           "上海", "XL", "件", "羊毛", QString(" %1.50 ").arg(r % 300), "", double(r % 7)});
    book.save(path);
    return path;
}

void readWholeSheet(benchmark::State& state, const QString& name)
{
    const QString path = itemWorkbook(name);
    for (auto _ : state) {
        // Opened anew in each pass, so opening counts in the time; summing the text lengths makes
        // every cell be read as text.
        const auto book = openWorkbook(path);
        qsizetype chars = 0;
        for (int r = 2; r <= book->lastRow(); ++r)
            for (int c = 1; c <= 12; ++c)
                chars += book->cell(r, c).text().size();
        benchmark::DoNotOptimize(chars);
        if (book->lastRow() != kRows)
            state.SkipWithError("wrong row count");
    }
}

void BM_ReadXls(benchmark::State& state) { readWholeSheet(state, "items.xls"); }
void BM_ReadXlsx(benchmark::State& state) { readWholeSheet(state, "items.xlsx"); }

BENCHMARK(BM_ReadXls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsx)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
