// Preparing one label (layout settings, record) and drawing it onto the page of a
// label printer, for each format: into a 300 dpi image and into the PDF a job sends
// (printers::jobDocument, as printPages makes it).
#include <benchmark/benchmark.h>

#include <QPainter>

#include "core/ini_file.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_run.h"
#include "printers/print_job.h"
#include "report/report_renderer.h"

#include "bench_deployment.h"
#include "support/fake_label_printer.h"
#include "ui/prompts.h"

using namespace bexil;

namespace {

// A deployment whose formats each have a format row and a price row, like a shop's.
struct Fixture {
    Fixture()
    {
        printer.page = {4536, 6237};  // 80 x 110 mm
        for (const QString& format : formats::formatNames()) {
            labels::saveFieldSetting(dep.db, dep.paths.iniPath(), format, labels::kFormatRow, "0", "0", "", "");
            labels::saveFieldSetting(dep.db, dep.paths.iniPath(), format, "零售价", "900", "2200", "24", "1290");
        }
        for (const QString& field : labels::fieldNames())
            if (field != "零售价")
                core::WriteIni(dep.paths.iniPath(), "格式", field, "1875");
    }
    bench::BenchDeployment dep;
    labels::LabelTemplates templates;
    test::FakeLabelPrinter printer;
    const QStringList record = {"A1001", "纯棉针织衫", "广东广州", "XL", "件", "100%棉",
                                "128.5", "换季",       "01",       "02", "03"};
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

labels::LabelRequest requestFor(int format)
{
    return {format, formats::formatNames()[format], formats::formatNames()[format], {fixture().record, "1"}};
}

void BM_PrepareAndRenderToImage(benchmark::State& state)
{
    Fixture& f = fixture();
    labels::LabelRun run{f.dep.db, f.dep.db, f.dep.paths.iniPath(), f.templates, f.printer, ui::prompts()};
    const QSize page = f.printer.pageTwips();
    for (auto _ : state) {
        report::Report& label = labels::prepareLabel(run, requestFor(int(state.range(0))), page);
        const QImage image = report::renderPageImage(label, report::ReportData::singleRow(), page, 0, 300);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PrepareAndRenderToImage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The PDF document the job of a prepared label sends.
QByteArray jobDocumentOf(const report::Report& label, QSize page)
{
    printers::PrintJobRequest job;
    job.title = "bench";
    job.paper = printers::Paper{"80x110mm", "Custom.80x110mm", 257, 800, 1100};
    return printers::jobDocument(job, [&](QPainter& painter, const report::PageDevice& device) {
        report::renderAllPages(painter, device, label, report::ReportData::singleRow(), page);
    });
}

// The row of the table: one label prepared and the PDF document its job sends.
void BM_PrepareAndJobDocument(benchmark::State& state)
{
    Fixture& f = fixture();
    labels::LabelRun run{f.dep.db, f.dep.db, f.dep.paths.iniPath(), f.templates, f.printer, ui::prompts()};
    const QSize page = f.printer.pageTwips();
    for (auto _ : state) {
        report::Report& label = labels::prepareLabel(run, requestFor(int(state.range(0))), page);
        benchmark::DoNotOptimize(jobDocumentOf(label, page).size());
    }
}
BENCHMARK(BM_PrepareAndJobDocument)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// As above with a name of six characters no label of the run had before, so that every
// document needs font subsets of its own (what defeats the subsets kept per run).
void BM_PrepareAndJobDocumentNewText(benchmark::State& state)
{
    Fixture& f = fixture();
    labels::LabelRun run{f.dep.db, f.dep.db, f.dep.paths.iniPath(), f.templates, f.printer, ui::prompts()};
    const QSize page = f.printer.pageTwips();
    labels::LabelRequest request = requestFor(int(state.range(0)));
    static quint32 next = 1;  // never the same six characters again in this process
    for (auto _ : state) {
        QString name;
        for (int i = 0; i < 6; ++i) {
            next = next * 1664525u + 1013904223u;
            name += QChar(0x4E00 + int(next >> 8) % 20000);
        }
        request.record.fields[1] = name;
        report::Report& label = labels::prepareLabel(run, request, page);
        benchmark::DoNotOptimize(jobDocumentOf(label, page).size());
    }
}
BENCHMARK(BM_PrepareAndJobDocumentNewText)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One label of a print-all run: the run's one preparation of the format made before, each
// record filled in and its job's document made.
void BM_RunLabelAndJobDocument(benchmark::State& state)
{
    Fixture& f = fixture();
    labels::LabelRun run{f.dep.db, f.dep.db, f.dep.paths.iniPath(), f.templates, f.printer, ui::prompts()};
    const QSize page = f.printer.pageTwips();
    labels::RunPreparation prepared(run);
    for (auto _ : state) {
        report::Report& label = prepared.prepare(requestFor(int(state.range(0))), page);
        benchmark::DoNotOptimize(jobDocumentOf(label, page).size());
    }
}
BENCHMARK(BM_RunLabelAndJobDocument)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
