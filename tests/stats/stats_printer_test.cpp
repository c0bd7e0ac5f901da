/*
 * Runs the print command against real printer queues instead of the replaced hooks, so the paper
 * width comes from the selected queue. A timer started in SetUp handles the modal preview: it
 * counts it, prints from it when a job title is set, and closes it. Each test must select its
 * queue before calling print(), and set the job title too if it wants paper.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "main/control_names.h"
#include "main/main_window.h"
#include "printers/current_printer.h"
#include "report_ui/report_preview.h"
#include "stats/stats_commands.h"
#include "stats_fixture.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_printer.h"
#include "ui/xp_button.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using test::TestPrinter;

namespace {

// The statistics commands on the real print system: the current printer's paper decides.
class StatsOnPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a working test printer SetUp ends here and the test body is skipped.
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        test::addJuneLog(dep.db());
        dep.db().execute("update 公司信息 set cuuser = '888888'");
        window = std::make_unique<mainwin::MainWindow>(dep.context());
        stats::attachStatsCommands(*window);
        window->findChild<QLineEdit*>(names::kStartDate)->setText("2014/6/1");
        window->findChild<QLineEdit*>(names::kEndDate)->setText("2014/6/30");
        poll.setInterval(20);
        // Fires only while an event loop runs, which during print() is the preview's own. Ticks
        // without a preview do nothing.
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* preview = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            ++previews;
            // An empty title means look and close. Otherwise the name is set before the print
            // action fires, so that the job carries it, and reject() comes last.
            if (!jobTitle.isEmpty()) {
                preview->setDocumentName(jobTitle);
                preview->printAction()->trigger();  // the preview's Print button
            }
            preview->reject();
        });
        poll.start();
    }
    void print() { emit window->findChild<ui::XPButton*>(names::kPrintReport)->Click(); }

    // One shared instance for the whole test program; the fixture only refers to it.
    TestPrinter& tp = TestPrinter::instance();
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    std::unique_ptr<mainwin::MainWindow> window;
    QTimer poll;
    int previews = 0;
    QString jobTitle;
};

}  // namespace

TEST_F(StatsOnPrinter, LabelPaperIsTooNarrowForTheReport)
{
    ASSERT_TRUE(printers::selectPrinter(tp.labelQueue()));
    // Checks the premise first: on a wider label paper the refusal below would not be due.
    ASSERT_LT(printers::currentPrinter().pageWidthTwips(), 6705);
    print();
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].heading, "你选择的打印机为:" + tp.labelQueue());
    EXPECT_EQ(rec.recorded[0].text, "纸张宽度小于报表宽度,请重新选择纸张或打印机");
    EXPECT_EQ(rec.recorded[0].intervalMs, 2000);
}

TEST_F(StatsOnPrinter, PreviewPrintsTheReportToTheOfficePrinter)
{
    ASSERT_TRUE(printers::selectPrinter(tp.officeQueue()));
    // A title of its own lets waitForJob tell this job from others in the same queue.
    jobTitle = TestPrinter::uniqueTitle("rpt1");
    print();
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(rec.recorded.isEmpty()) << rec.texts().join('|').toStdString();
    const auto job = tp.waitForJob(tp.officeQueue(), jobTitle);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->copies(), 1);
    const QString text = job->text();
    EXPECT_TRUE(text.contains("标签打印统计")) << text.toStdString();
    EXPECT_TRUE(text.contains("打印期间:2014/6/1--2014/6/30"));
    EXPECT_TRUE(text.contains("100001"));
    EXPECT_TRUE(text.contains("100002"));
    // Text taken from a printed page may hold line breaks or runs of spaces; simplified() reduces
    // each run to one space.
    EXPECT_TRUE(text.simplified().contains("1 of 1"));
}
