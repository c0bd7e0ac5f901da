#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "report_ui/pages_view.h"
#include "report_ui/report_preview.h"

using namespace bexil::report;

// At the statistics report's designed size, 8115 x 5475 twips, on A4.
TEST(ReportPreview, PrintAndZoomFitTheWindowAndThePageWidthIsReadable)
{
    Report report;
    report.width = 6705;
    PreviewSettings settings;
    settings.caption = "DataReport1";
    settings.pageTwips = QSize(11906, 16838);
    settings.clientTwips = QSize(8115, 5475);
    settings.fitPageWidth = true;
    ReportPreview preview(report, ReportData::singleRow(), settings);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(preview.size(), QSize(541, 365));

    auto* bar = preview.findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    // Nothing hides behind the toolbar's extension button.
    for (auto* ext : bar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
        EXPECT_FALSE(ext->isVisible());
    auto reachable = [&](QWidget* w) {
        return w && w->isVisible() && preview.rect().contains(QRect(w->mapTo(&preview, QPoint()), w->size()));
    };
    QAction* print = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
            print = action;
    ASSERT_TRUE(print);
    EXPECT_TRUE(reachable(bar->widgetForAction(print)));
    EXPECT_EQ(bar->actions().value(0), print);
    EXPECT_TRUE(reachable(bar->findChild<QComboBox*>()));
    for (const char* fit : {"fitWidthAction", "fitPageAction"})
        EXPECT_TRUE(reachable(bar->widgetForAction(preview.findChild<QAction*>(fit)))) << fit;

    // The page's width fills the view: about 60 %, twice the whole page's 28 %.
    auto* view = preview.findChild<PagesView*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->zoomMode(), PagesView::FitToWidth);
    EXPECT_GT(view->zoomFactor(), 0.55);
}

namespace {

// Black pixels of what the preview's view shows: the text on its white paper.
int blackPixelsShown(PagesView& pages)
{
    QApplication::processEvents();
    const QImage shown = pages.viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            n += shown.pixel(x, y) == qRgb(0, 0, 0);
    return n;
}

}  // namespace

// One row a page, its number in large type: every page shows its own row, also one
// far from the first that the preview draws only when it is paged to.
TEST(ReportPreview, ShowsEachPageItIsPagedTo)
{
    Control number;
    number.kind = ControlKind::TextBox;
    number.dataField = "n";
    number.width = 9000;
    number.height = 3000;
    number.hasOwnFont = true;
    number.font.pointSize = 72;
    Report report;
    report.leftMargin = report.topMargin = report.rightMargin = report.bottomMargin = 720;
    report.width = 9000;
    report.sections = {Section{"Section1", SectionKind::Detail, 10000, false, false, {number}}};
    ReportData data{{Group{}}};
    for (int i = 1; i <= 50; ++i)
        data.groups[0].rows.append(Record{{"n", i == 50 ? QVariant("8888") : QVariant(i)}});
    PreviewSettings settings;
    settings.pageTwips = QSize(11906, 16838);
    ReportPreview preview(report, data, settings);
    preview.resize(500, 600);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* pages = preview.findChild<PagesView*>();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 50);

    pages->fitInView();
    const int first = blackPixelsShown(*pages);
    pages->setCurrentPage(50);
    const int last = blackPixelsShown(*pages);
    EXPECT_GT(first, 20);
    EXPECT_GT(last, 3 * first);  // "8888" against "1"
    pages->setCurrentPage(1);
    EXPECT_EQ(blackPixelsShown(*pages), first);
}

namespace {

// Rows made up as they are asked for, counting them.
class CountingRows : public RowSource {
public:
    QList<Record> read(int, qsizetype first, qsizetype count) const override
    {
        rowsRead += count;
        QList<Record> out;
        for (qsizetype i = first; i < first + count; ++i)
            out.append(Record{{"n", QVariant(qint64(i))}});
        return out;
    }
    mutable qsizetype rowsRead = 0;
};

}  // namespace

// A report of a million rows: the preview reads the rows of the pages it shows, not the rest.
TEST(ReportPreview, ReadsOnlyTheRowsOfThePagesInSight)
{
    Control number;
    number.kind = ControlKind::TextBox;
    number.dataField = "n";
    number.width = 9000;
    number.height = 1400;
    number.hasOwnFont = true;
    number.font.pointSize = 48;
    Report report;
    report.width = 9000;
    report.sections = {Section{"Section1", SectionKind::Detail, 1440, false, false, {number}}};
    auto rows = std::make_shared<CountingRows>();
    ReportData data{{Group{{}, DetailRows::counted(1'000'000)}}, rows};
    PreviewSettings settings;
    settings.pageTwips = QSize(11906, 16838);
    ReportPreview preview(report, data, settings);
    preview.resize(500, 600);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* pages = preview.findChild<PagesView*>();
    ASSERT_TRUE(pages);
    const int perPage = (16838 - 2 * 1440) / 1440;
    EXPECT_EQ(pages->pageCount(), (1'000'000 + perPage - 1) / perPage);
    pages->fitInView();
    EXPECT_GT(blackPixelsShown(*pages), 20);
    pages->setCurrentPage(pages->pageCount());
    EXPECT_GT(blackPixelsShown(*pages), 20);
    pages->setCurrentPage(1);
    blackPixelsShown(*pages);
    // The first page and the last were read, once each: page 1 again is drawn from the rows it kept.
    EXPECT_EQ(rows->rowsRead, perPage + (1'000'000 - 1) % perPage + 1);
}
