// "导出PDF" of 10,000 records of one label each, format 5 (80 x 55 mm): one page per
// label and on A4 sheets. Counters: the process's peak resident memory and the file size.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <sys/resource.h>

#include "labels/a4_sheet.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/tags_pdf.h"
#include "support/fake_label_printer.h"
#include "ui/prompts.h"

#include "bench_deployment.h"

using namespace bexil;

namespace {

// Index into the format names, counted from 0, so 4 is the fifth format.
constexpr int kFormat5 = 4;

// Makes records that differ in item number and in one figure, which repeats every 50 records:
// record 57 gets A000057 and 107.5.
QList<labels::LabelRequest> records(int count)
{
    const QString format = formats::formatNames()[kFormat5];
    QList<labels::LabelRequest> out;
    for (int i = 0; i < count; ++i)
        out << labels::LabelRequest{kFormat5,
                                    format,
                                    format,
                                    {{QString("A%1").arg(i, 6, 10, QChar('0')), "纯棉针织衫", "广东广州", "XL", "件",
                                      "100%棉", QString::number(100 + i % 50) + ".5", "换季", "01", "02", "03"},
                                     "1"}};
    return out;
}

// Linux gives ru_maxrss in kilobytes. It is the peak since the process started and never falls, so
// a later benchmark in the same process reports at least the peak of the earlier one.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_TagsToPdf(benchmark::State& state)
{
    bench::BenchDeployment dep;
    labels::seedLayoutSettings(dep.db, dep.paths.iniPath());
    labels::LabelTemplates templates;
    test::FakeLabelPrinter printer;
    labels::LabelRun run{dep.db, dep.db, dep.paths.iniPath(), templates, printer, ui::prompts()};
    const QList<labels::LabelRequest> all = records(int(state.range(0)));
    const bool a4 = state.range(1) != 0;
    // No sheet means one page per label; otherwise the default A4 sheet is derived from the
    // label's size in millimetres.
    const std::optional<labels::A4Sheet> sheet =
        a4 ? std::optional(labels::defaultA4Sheet(labels::labelSizeMillimetres(kFormat5))) : std::nullopt;
    const QString path = dep.dir.filePath("tags.pdf");
    for (auto _ : state)
        benchmark::DoNotOptimize(labels::writeTagsPdf(run, all, sheet, path));
    // Read after the loop, so the figure also includes the deployment and the list of records, not
    // just the PDF writing.
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["file_MB"] = QFileInfo(path).size() / 1e6;
}
BENCHMARK(BM_TagsToPdf)
    ->ArgNames({"labels", "a4"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
