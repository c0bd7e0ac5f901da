/*
 * Renders the period report to a PDF, turns it back into text and checks what a reader would see:
 * the period, group headers with totals, detail lines and page numbers. Log rows go into detail
 * and are copied to detailtmp; the groups and a PeriodRows over the same codes then form the data,
 * while boundRpt1 supplies the design with its period. The last test needs no database and looks
 * only at the design and its bindings.
 */
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "report/page_layout.h"
#include "report/report_renderer.h"
#include "report_ui/report_preview.h"
#include "stats/detail_tmp.h"
#include "stats/period_rows.h"
#include "stats/rpt1.h"
#include "stats_fixture.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"

using namespace bexil;

namespace {

// A twip is 1/1440 inch, so 11906 by 16838 is 210 by 297 mm.
const QSize kA4Twips(11906, 16838);

// The report as a PDF of A4 pages, and the PDF's text.
QString renderedText(const report::Report& r, const report::ReportData& data, const QString& name, int* pages)
{
    const QString path = test::outputPath(name);
    {
        // The inner block matters: painter and writer are destroyed at its end, painter first,
        // which completes the file before pdftotext opens it.
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageSize(report::pageSizeFromTwips(kA4Twips));
        // Zero margins make the whole sheet the drawing area, matching the full A4 size given to
        // the renderer.
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        *pages = report::renderAllPages(painter, report::pagesOf(pdf), r, data, kA4Twips);
    }
    QProcess p;
    // With -layout, text that stands side by side on the page stays on one line, which the checks
    // of code and total rely on; the final "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(p.waitForFinished(10000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

report::Report boundRpt1(const char* start, const char* end)
{
    report::Report r = stats::makeRpt1();
    // Both texts must be readable as dates, as the result is dereferenced without a check.
    stats::bindRpt1(r, *stats::readPeriod(start, end));
    return r;
}

}  // namespace

TEST(Rpt1, PreviewsOneGroupPerUserWithFramedTotalsAndThePeriod)
{
    test::TempDeployment dep;
    test::addJuneLog(dep.db());
    stats::FillDetailTmp(dep.db(), QDate(2014, 6, 1), QDate(2014, 6, 30));
    const QList<stats::PrintGroup> groups = stats::readPrintGroups(dep.db());
    // The codes are listed in the order of the groups, since rows are fetched by a group's place.
    const report::ReportData data =
        stats::rpt1Data(groups, std::make_shared<stats::PeriodRows>(dep.db(), QList<QVariant>{"100001", "100002"}));

    int pages = 0;
    const QString text = renderedText(boundRpt1("2014/6/1", "2014/6/30"), data, "rpt1_june.pdf", &pages);
    EXPECT_EQ(pages, 1);
    const QStringList lines = text.split('\n');
    // Gives the first line holding the part, with runs of spaces reduced to one so that the
    // patterns need not know the column gaps. Without a match the text is empty and the pattern
    // check fails.
    const auto lineWith = [&](const QString& part) {
        for (const QString& l : lines)
            if (l.contains(part))
                return l.simplified();
        return QString();
    };
    EXPECT_TRUE(text.contains("标签打印统计")) << text.toStdString();
    EXPECT_TRUE(text.contains("打印期间:2014/6/1--2014/6/30"));
    EXPECT_TRUE(lineWith("of").contains(QRegularExpression("\\b1 of 1\\b"))) << text.toStdString();
    // Group headers: the code and the total on one line, in code order.
    const QString first = lineWith("100001"), second = lineWith("100002");
    EXPECT_TRUE(first.contains(QRegularExpression("代码: ?100001 打印总数 10$"))) << first.toStdString();
    EXPECT_TRUE(second.contains(QRegularExpression("代码: ?100002 打印总数 7$"))) << second.toStdString();
    EXPECT_LT(text.indexOf("100001"), text.indexOf("100002"));
    // Detail lines: format and quantity, under their group.
    const QString between = text.mid(text.indexOf("100001"), text.indexOf("100002") - text.indexOf("100001"));
    EXPECT_EQ(between.count("标签1-45*109"), 2);
    EXPECT_EQ(between.count("标签2-47*110"), 1);
    // The star is escaped because it belongs to the format's name; " +" allows for any width of
    // gap before the quantity.
    EXPECT_TRUE(text.mid(text.indexOf("100002")).contains(QRegularExpression("标签3-79\\*59 +7")));
    EXPECT_EQ(text.count("代码:"), 2);
}

TEST(Rpt1, LongPeriodRunsOverPagesAndCountsThemOnTheFirst)
{
    test::TempDeployment dep;
    // i % 3 deals the rows out to the codes 100000, 100001 and 100002, 40 each, so the rows of a
    // group lie scattered through the log.
    for (int i = 0; i < 120; ++i)
        test::addLogRow(dep.db(), QString("10000%1").arg(i % 3), "标签4-60*45", "2014-06-02", "09:00:00", 1);
    stats::FillDetailTmp(dep.db(), QDate(2014, 6, 1), QDate(2014, 6, 30));
    const QList<stats::PrintGroup> groups = stats::readPrintGroups(dep.db());
    ASSERT_EQ(groups.size(), 3);
    const auto rows =
        std::make_shared<stats::PeriodRows>(dep.db(), QList<QVariant>{groups[0].code, groups[1].code, groups[2].code});
    int pages = 0;
    const QString text =
        renderedText(boundRpt1("2014-6-1", "2014-6-30"), stats::rpt1Data(groups, rows), "rpt1_long.pdf", &pages);
    ASSERT_GT(pages, 1);
    // The first page already names the last one, so the number of pages has to be known before
    // page 1 is finished.
    EXPECT_TRUE(text.simplified().contains(QRegularExpression(QString("\\b1 of %1\\b").arg(pages))))
        << text.toStdString();
    // The period is printed once for the whole report, not on each page, and with the dashes it
    // was typed with.
    EXPECT_EQ(text.count("打印期间:2014-6-1--2014-6-30"), 1);
    // All 120 lines appear exactly once, so none is lost or repeated where a page or group ends.
    EXPECT_EQ(text.count("标签4-60*45"), 120);
}

TEST(Rpt1, DesignKeepsItsSizesAndBindingsAreSetEachRun)
{
    report::Report r = stats::makeRpt1();
    EXPECT_EQ(r.width, 6705);
    EXPECT_TRUE(r.control("Text1")->dataField.isEmpty());
    stats::bindRpt1(r, *stats::readPeriod("2014/6/1", "2014/6/2"));
    // Binding the same report again must replace the first period: the caption below shows July
    // alone, with nothing left of June.
    stats::bindRpt1(r, *stats::readPeriod("2014/7/1", "2014/7/2"));
    EXPECT_EQ(r.control("Label2")->caption, "打印期间:2014/7/1--2014/7/2");
    EXPECT_EQ(r.control("Text4")->dataField, "qty");
    EXPECT_EQ(r.control("Text3")->dataField, "打印数量");
    const report::Control* title = r.control("label1");
    EXPECT_EQ(r.fontOf(*title).pointSize, 14.25);
    EXPECT_EQ(r.fontOf(*title).weight, 700);
}
