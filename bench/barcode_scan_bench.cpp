// The table of barcodes that scan as printed: for each driver queue of the test print
// system, each format and each symbology, 100 labels as one job through the real job
// path, what the printer received decoded into its dots and read with zbarimg. Counter
// "read" is the share of labels whose barcode reads back as their 货号 (1 = 100 of 100).
// Run by hand (about half a minute a row):
//   build/bench/barcode_scan_bench --benchmark_filter='queue:0/'   (queue 0: BexilZpl203)
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "labels/cups_label_printer.h"
#include "labels/label_barcode.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_run.h"
#include "printers/current_printer.h"
#include "printers/papers.h"
#include "report/barcode_symbol.h"
#include "support/barcode_reader.h"
#include "support/label_queue.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "ui/fonts.h"
#include "ui/prompts.h"

#include "bench_deployment.h"
#include "silent_prompts.h"

using namespace bexil;

namespace {

// Also the divisor of "read", so a label missing from the stream counts as one that does not scan.
constexpr int kLabels = 100;
const char* const kQueues[] = {"BexilZpl203", "BexilZpl300",  "BexilEpl203",
                               "BexilEpl300", "BexilDymo203", "BexilDymo300"};
// The values are the benchmark's third argument, cast back from it, and the rows are made by
// counting from Code128 to Qr: keep them consecutive, with these two at the ends.
enum Kind { Code128, Ean13, Qr };

// A 货号 of the kind: ten letters and digits, thirteen digits of an EAN-13, or Chinese for QR.
QString itemNumber(Kind kind, int n)
{
    // The global generator is not seeded here, so each run prints other numbers and "read" may
    // differ a little between runs.
    QRandomGenerator& random = *QRandomGenerator::global();
    static const QString alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";
    QString s;
    if (kind == Ean13) {
        for (int i = 0; i < 12; ++i)
            s += QChar(u'0' + random.bounded(10));
        // The check digit is worked out from the first twelve: 690123456789 gives 2, hence
        // 6901234567892.
        return s + QChar(u'0' + report::ean13CheckDigit(s));
    }
    for (int i = 0; i < 10; ++i)
        s += alphabet[random.bounded(int(alphabet.size()))];
    // The label's index n after a part of fixed length keeps the QR texts of one job distinct.
    return kind == Qr ? "衬衫" + s.left(6) + QString::number(n) : s;
}

// The queue's smallest paper that holds the label.
printers::Paper paperFor(const QString& queue, QSize labelTwips)
{
    printers::Paper best;
    for (const printers::Paper& p : printers::printerPapers(queue)) {
        // Paper is in tenths of a millimetre and the label in twips, 254 and 1440 to the inch.
        // Multiplying crosswise avoids rounding: a label 2880 twips wide (731520) fits paper of
        // 508 (731520) but not of 507 (730080). The label is not tried turned.
        const bool holds = p.width * 1440 >= labelTwips.width() * 254 && p.length * 1440 >= labelTwips.height() * 254;
        if (holds && (!best.isValid() || p.width * p.length < best.width * best.length))
            best = p;
    }
    // Still invalid when no paper holds the label, which the caller must check.
    return best;
}

void BM_BarcodesScanAsPrinted(benchmark::State& state)
{
    static bench::SilentPrompts prompts;
    ui::setPrompts(&prompts);
    ui::installFontSubstitutions();
    test::TestPrinter& tp = test::TestPrinter::instance();
    const QString queue = kQueues[state.range(0)];
    const int listIndex = int(state.range(1));
    const Kind kind = Kind(state.range(2));
    // Selecting the queue comes last, tried only once the test print system is up and has it.
    if (!tp.ok() || !tp.driverQueues().contains(queue) || !printers::selectPrinter(queue)) {
        state.SkipWithError(qPrintable("no driver queue " + queue + ": " + tp.error()));
        return;
    }
    bench::BenchDeployment dep;
    const QString ini = dep.paths.iniPath();
    test::writeDesignedFieldWidths(ini);
    labels::seedLayoutSettings(dep.db, ini);
    labels::LabelTemplates templates;
    labels::CupsLabelPrinter printer(nullptr);
    labels::LabelRun run{dep.db, dep.db, ini, templates, printer, ui::prompts()};
    const QString format = formats::formatNames()[listIndex];
    const labels::PanelValues at =
        labels::LoadFieldSetting(dep.db, format, labels::kBarcodeField, templates, listIndex);
    // Position and size go back as they were loaded; only the symbology changes. Code 128 and
    // EAN-13 are both saved as 0, so these rows differ in nothing but their item numbers.
    labels::saveBarcodeSetting(dep.db, ini, format, true, *at.left, *at.top, *at.size, *at.width,
                               {kind == Qr ? 1 : 0, true});  // QR at 1 in kBarcodeKinds
    labels::CacheFieldWidths(dep.db, ini, format);
    const report::Report& design = templates.forListIndex(listIndex);
    printers::currentPrinter().paper = paperFor(queue, QSize(design.width, design.section(3)->height));
    if (!printers::currentPrinter().paper.isValid()) {
        state.SkipWithError("no paper holds the label");
        return;
    }

    for (auto _ : state) {
        const labels::LabelRequest request{listIndex, format, format, {}};
        // One preparation serves all the labels of the job; the request's record stays empty
        // because prepare() is given each record.
        labels::LabelPreparation prepared(run, request, printer.pageTwips());
        QList<labels::LabelCopies> labels;
        QStringList items;
        for (int n = 0; n < kLabels; ++n) {
            items << itemNumber(kind, n);
            labels << labels::LabelCopies{prepared.prepare({{items.last(), "纯棉针织衫", "广东广州", "XL", "件",
                                                             "100%棉", "128.5", "换季", "01", "02", "03"},
                                                            "1"}),
                                          1};
        }
        // The stream is looked up by this title, so it must not match an earlier job's.
        const QString title = test::TestPrinter::uniqueTitle("scan");
        const printers::PrintJobResult job = printer.printLabels(labels, title);
        const auto stream = job.accepted() ? tp.waitForStream(queue, title, 600000) : std::nullopt;
        if (!stream) {
            state.SkipWithError(qPrintable("no stream: " + job.error));
            return;
        }
        const QList<test::PrintedLabel> printed = test::decodePrinterStream(stream->data, tp.resolutionOf(queue));
        int read = 0;
        // Labels are paired with item numbers by position, so one lost in the middle makes those
        // after it count as unread. The whole list is compared: a second barcode found on a label
        // also fails it.
        for (int n = 0; n < printed.size() && n < items.size(); ++n)
            read += test::readBarcodes(printed[n].dots) == QStringList{items[n]} ? 1 : 0;
        state.counters["read"] = double(read) / kLabels;
        // Tells labels that never arrived from labels that arrived but did not scan.
        state.counters["labels"] = double(printed.size());
    }
}

// The order of the three arguments must match range(0) to range(2) in the benchmark.
void everyQueueFormatAndSymbology(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"queue", "format", "symbology"});
    for (int q = 0; q < int(std::size(kQueues)); ++q)
        for (int f = 0; f < formats::kLabelFormatCount; ++f)
            for (int s = Code128; s <= Qr; ++s)
                b->Args({q, f, s});
}
// One iteration is already a job of 100 labels, and a further one would overwrite the counters.
// Real time is used since much of the work is waited for outside this process.
BENCHMARK(BM_BarcodesScanAsPrinted)
    ->Apply(everyQueueFormatAndSymbology)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
