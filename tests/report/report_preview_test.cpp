/*
 * Shows a report preview in a small window and checks that its print and zoom controls lie wholly
 * inside it and that the page opens zoomed to its width.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "report/report_preview.h"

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
    // Visibility, toolbar layout and zoom are checked on the shown window, so the test stops here
    // if it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // The client size at 15 twips a pixel: 8115 / 15 = 541 and 5475 / 15 = 365.
    EXPECT_EQ(preview.size(), QSize(541, 365));

    auto* bar = preview.findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    // Nothing hides behind the toolbar's extension button.
    for (auto* ext : bar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
        EXPECT_FALSE(ext->isVisible());
    // A null widget counts as unreachable, so a missing control fails its check instead of
    // crashing; otherwise its whole rectangle, mapped to the preview's coordinates, must lie
    // inside.
    auto reachable = [&](QWidget* w) {
        return w && w->isVisible() && preview.rect().contains(QRect(w->mapTo(&preview, QPoint()), w->size()));
    };
    QAction* print = nullptr;
    // Compares translated text, since a loaded translation may replace the English word.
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
    auto* view = preview.findChild<QPrintPreviewWidget*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_GT(view->zoomFactor(), 0.55);
}
