// The statistics on a print log of 100,000 rows: the report (period table, grouping,
// every page laid out) and the export to each workbook format.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "data/database.h"
#include "data/schema.h"
#include "report/page_layout.h"
#include "stats/detail_tmp.h"
#include "stats/export_queries.h"
#include "stats/print_groups.h"
#include "stats/rpt1.h"
#include "stats/save_as_excel.h"

using namespace bexil;

namespace {

constexpr int kLogRows = 100000;
// The most data rows one .xls sheet holds beside its heading row.
constexpr int kXlsRows = 65535;

// A database whose log holds kLogRows rows of 20 users over one year, and the period table of that year.
struct Fixture {
    Fixture() : db(data::Database::create(dir.filePath("bench.db"), "bench-key-0123456"))
    {
        data::createSchema(db);
        data::Transaction t(db);
        const char* formats[] = {"标签1-45*109", "标签2-47*110", "标签3-79*59", "标签4-60*45", "标签5-80*55"};
        for (int u = 0; u < 20; ++u)
            db.execute("insert into company (识别代码, 名称, 密码) values (?, ?, '')",
                       {QString::number(100000 + u), QStringLiteral("用户%1").arg(u)});
        const QDate first(2014, 1, 1);
        for (int i = 0; i < kLogRows; ++i)
            db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) values (?, ?, ?, ?, ?)",
                       {QString::number(100000 + i % 20), QString::fromUtf8(formats[i % 5]),
                        first.addDays(i % 365).toString("yyyy-MM-dd"), QStringLiteral("12:00:00"),
                        qint64(1 + i % 9)});
        t.commit();
        stats::FillDetailTmp(db, first, QDate(2014, 12, 31));
    }
    QTemporaryDir dir;
    data::Database db;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const stats::Period kYear{"2014/1/1", "2014/12/31", QDate(2014, 1, 1), QDate(2014, 12, 31)};

void BM_ReportOfAYear(benchmark::State& state)
{
    data::Database& db = fixture().db;
    report::Report rpt1 = stats::makeRpt1();
    for (auto _ : state) {
        stats::FillDetailTmp(db, kYear.start, kYear.end);
        const report::ReportData data = stats::rpt1Data(stats::readPrintGroups(db));
        stats::bindRpt1(rpt1, kYear);
        const report::Layout layout = report::layoutReport(rpt1, data, QSize(11906, 16838));
        benchmark::DoNotOptimize(layout.pages.size());
        state.counters["pages"] = double(layout.pages.size());
    }
}
BENCHMARK(BM_ReportOfAYear)->Unit(benchmark::kMillisecond);

void exportRows(benchmark::State& state, const QString& fileName, int detailRows)
{
    data::Database& db = fixture().db;
    const QString path = fixture().dir.filePath(fileName);
    for (auto _ : state) {
        const data::Rows summary = stats::readExportSummary(db);
        data::Rows detail = stats::readExportDetail(db);
        detail.rows.resize(std::min<qsizetype>(detail.rows.size(), detailRows));
        if (!stats::SaveAsExcel(detail, summary, path, "标签打印明细", "标签打印合计", false, "bench"))
            state.SkipWithError("the export failed");
        state.counters["rows"] = double(detail.rows.size());
    }
}

// .xls holds at most 65,535 data rows a sheet (longer exports are refused): the full sheet.
void BM_ExportXls(benchmark::State& state) { exportRows(state, "bench.xls", kXlsRows); }
BENCHMARK(BM_ExportXls)->Unit(benchmark::kMillisecond);

void BM_ExportXlsx(benchmark::State& state) { exportRows(state, "bench.xlsx", kLogRows); }
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
