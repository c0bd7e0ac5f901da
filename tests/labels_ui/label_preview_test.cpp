/*
 * Opens single-label previews against a fake printer and checks what the user sees, what the
 * printer is told and what is stored. A request goes to PreviewLabel, which returns a window, or
 * null after a prompt when the label does not fit the page. The tests then read the fake's call
 * list, the recorded prompts, the detail table and the INI file. Opening a preview must leave both
 * the log and the shared template unchanged; only the window's print action sends a job and adds a
 * log row. One test compares screenshots pixel by pixel to prove that text is cut at the page
 * edge.
 */
#include <gtest/gtest.h>

#include "labels/label_run_fixture.h"

#include <QAction>
#include <QApplication>

#include "core/ini_file.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "labels/print_run.h"
#include "labels_ui/label_preview.h"
#include "report_ui/pages_view.h"
#include "report_ui/report_preview.h"
#include "support/fake_label_printer.h"
#include "support/label_queue.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat3 = "标签3-79*59";

// The run, printer, templates, prompts and deployment the tests use come from the base fixture, so
// changing printer.page or printer.border before calling preview() changes what that preview is
// checked against.
class LabelPreview : public test::LabelRunFixture {
protected:
    void SetUp() override { test::writeDesignedFieldWidths(dep.paths().iniPath()); }
    // Returns null when the preview is refused. The setup callback writes into the printer's own
    // call list, so one list shows the order of printer calls and the setup window.
    report::ReportPreview* preview(const QString& quantity)
    {
        const LabelRequest r{
            2, kFormat3, kFormat3, {{"A1001", "品名", "", "", "", "", "9.9", "", "", "", ""}, quantity}};
        return PreviewLabel(
            run, r, [&] { printer.calls << "setup"; }, nullptr);
    }
    int logRows() { return dep.db().scalar("select count(*) from detail").toInt(); }
};

}  // namespace

TEST_F(LabelPreview, OpensModelessWithTheDetailAsHighAsThePageAndLogsNothing)
{
    // The copy count is a whole number of at least 1: a quantity of 0 gives 1 copy, and 2.5 gives
    // 2.
    for (const auto& [quantity, copies] : QList<QPair<QString, QString>>{{"0", "copies 1"}, {"2.5", "copies 2"}}) {
        printer.calls.clear();
        report::ReportPreview* window = preview(quantity);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(printer.calls, QStringList({copies, "setup"}));  // no portrait, copies before the setup window
        EXPECT_FALSE(window->isModal());
        EXPECT_TRUE(window->isVisible());
        // Section 3 is stretched to the page height in the window's report only; the template's
        // stays 3345, as checked after the loop.
        EXPECT_EQ(window->report().section(3)->height, printer.page.height());
        EXPECT_EQ(window->report().control("Label1")->caption, "A1001");
        QApplication::processEvents();
        window->grab().save(test::outputPath("label_preview.png"));
        window->close();
    }
    // The template keeps the label as it prints: a later print of a lower paper is not refused for the preview.
    EXPECT_EQ(templates.forListIndex(2).section(3)->height, 3345);
    EXPECT_TRUE(rec.recorded.isEmpty());
    EXPECT_EQ(logRows(), 0);
    QApplication::processEvents();
}

// The preview's Print button prints the record as "打印当前" does: its quantity, its log row, its notice.
TEST_F(LabelPreview, PrintButtonPrintsAndLogsTheRecord)
{
    report::ReportPreview* window = preview("2.5");
    ASSERT_NE(window, nullptr);
    // Drops the calls made while opening the preview, so the list compared below holds the print
    // job alone.
    printer.calls.clear();
    QAction* print = window->printAction();
    ASSERT_NE(print, nullptr);
    print->trigger();
    // The copy count goes back to 1 after the job, so the 2 does not carry over to a later one.
    EXPECT_EQ(printer.calls, QStringList({"portrait", "copies 2", "print labels 1 pages 2", "copies 1"}));
    EXPECT_EQ(printer.titles, QStringList({"bq3 A1001"}));
    EXPECT_EQ(printer.printed.at(0).section(3)->height, 3345);  // one label, not the preview's page
    ASSERT_EQ(rec.recorded.size(), 1);
    // The notice and the log row keep the quantity as entered, 2.5, although 2 copies were
    // printed.
    EXPECT_EQ(rec.recorded[0].text, "打印A1001完毕! 共2.5张");
    EXPECT_EQ(dep.db().scalar("select 打印数量 from detail").toDouble(), 2.5);
    window->close();
    QApplication::processEvents();
}

TEST_F(LabelPreview, LabelTallerThanThePaperShowsBothHeightsAndNoWindow)
{
    printer.page.setHeight(1500);
    EXPECT_EQ(preview("1"), nullptr);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, "你选择的打印机为:FakeLabel");
    EXPECT_EQ(rec.recorded[0].text, "纸张高度1500小于报表高度3345,请重新选择纸张或打印机");
    EXPECT_EQ(rec.recorded[0].intervalMs, 3000);
    EXPECT_EQ(logRows(), 0);
}

TEST_F(LabelPreview, NegativeLeftMarginShowsBothWidthsAndNoWindow)
{
    // A negative left margin adds to the width needed: 4536 + 15 = 4551, which is 15 more than the
    // paper has.
    saveFieldSetting(dep.db(), dep.paths().iniPath(), kFormat3, kFormatRow, "-15", "0", "", "");
    EXPECT_EQ(preview("1"), nullptr);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Notice);
    EXPECT_EQ(rec.recorded[0].heading, "你选择的打印机为:FakeLabel");
    EXPECT_EQ(rec.recorded[0].text, "纸张宽度4536小于报表宽度4551,请重新选择纸张或打印机");
    EXPECT_EQ(rec.recorded[0].intervalMs, 3000);
    EXPECT_EQ(logRows(), 0);
}

namespace {

// The preview window's view of its page, alone and fitted into the view, and the
// white paper's bounding box in it.
struct ShownPage {
    QImage view;
    QRect paper;
};

ShownPage shownPage(report::ReportPreview& window)
{
    // A fixed window size makes screenshots of two previews comparable pixel by pixel.
    window.resize(600, 600);
    window.show();
    auto* pages = window.findChild<report::PagesView*>();
    EXPECT_TRUE(pages);
    if (!pages)
        return {};
    pages->fitInView();
    QApplication::processEvents();
    ShownPage shown{pages->viewport()->grab().toImage(), {}};
    // Grows the rectangle around each pure white pixel; without any it stays empty.
    for (int y = 0; y < shown.view.height(); ++y)
        for (int x = 0; x < shown.view.width(); ++x)
            if (shown.view.pixel(x, y) == qRgb(255, 255, 255))
                shown.paper |= QRect(x, y, 1, 1);
    window.close();
    QApplication::processEvents();
    return shown;
}

}  // namespace

TEST_F(LabelPreview, ShowsTheFormatsNameAndNothingBeyondThePage)
{
    // Margins 0 and 货号 moved down, so that its text runs over the page's bottom edge.
    const QString ini = dep.paths().iniPath();
    saveFieldSetting(dep.db(), ini, kFormat3, kFormatRow, "0", "0", "", "");
    // The text starts 150 above the page's bottom edge, too little room for size 24.
    ASSERT_FALSE(saveFieldSetting(dep.db(), ini, kFormat3, "货号", "795", QString::number(printer.page.height() - 150),
                                  "24", "1875"));
    // The two previews differ only in the item number, so any differing pixel comes from its text.
    const auto previewOf = [&](const QString& itemNumber) {
        report::ReportPreview* window = PreviewLabel(
            run, {2, kFormat3, kFormat3, {{itemNumber, "", "", "", "", "", "", "", "", "", ""}, "1"}}, [] {}, nullptr);
        EXPECT_TRUE(window);
        if (window)
            EXPECT_EQ(window->windowTitle(), kFormat3);
        return window ? shownPage(*window) : ShownPage{};
    };
    const ShownPage overflowing = previewOf("A1001");
    const ShownPage empty = previewOf("");
    overflowing.view.save(test::outputPath("label_preview_clipped.png"));
    ASSERT_EQ(overflowing.paper, empty.paper);
    // Guards against a pass without evidence: two empty paper rectangles would also be equal.
    ASSERT_GT(overflowing.paper.width(), 100);
    int changedOutside = 0;
    for (int y = 0; y < empty.view.height(); ++y)
        for (int x = 0; x < empty.view.width(); ++x)
            if (!empty.paper.contains(x, y) && overflowing.view.pixel(x, y) != empty.view.pixel(x, y))
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);
}

// The preview shows a label in the unprintable border as it will print and asks again
// each time, so that a kept choice can be changed.
TEST_F(LabelPreview, AsksAgainForInkInTheUnprintableBorder)
{
    printer.border = QMargins(400, 0, 0, 0);
    // By the second round the INI file already holds "1" from the first, yet the question must
    // come again and the answer "no" must replace it with "0".
    for (const bool shift : {true, false}) {
        rec.recorded.clear();
        rec.answers = {shift};
        report::ReportPreview* window = preview("1");
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Question);
        EXPECT_EQ(window->report().leftMargin > 0, shift);
        EXPECT_EQ(core::ReadIni(dep.paths().iniPath(), "可打印区域", "FakeLabel/" + kFormat3), shift ? "1" : "0");
        window->close();
        QApplication::processEvents();
    }
    // The shift is applied to the previewed report, not to the template later labels start from.
    EXPECT_EQ(templates.forListIndex(2).leftMargin, 0);
    EXPECT_EQ(logRows(), 0);
}
