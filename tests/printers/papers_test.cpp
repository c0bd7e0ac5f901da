/*
 * Runs the paper functions against the queues of the shared TestPrinter: listing papers, reading
 * the default paper, adding and deleting presets, and selecting a paper. Two kinds of selection
 * are told apart: SelectForm changes the program's paper and leaves the queue's default, while
 * SelectPaper changes both. The queues outlive a single test, so the preset test deletes what it
 * adds and the SelectPaper test works on a queue of its own.
 */
#include <gtest/gtest.h>

#include "printers/current_printer.h"
#include "printers/papers.h"
#include "printers/printer_services.h"
#include "support/test_printer.h"

using namespace bexil::printers;
using bexil::test::TestPrinter;

namespace {

QStringList names(const QList<Paper>& papers)
{
    QStringList list;
    for (const Paper& p : papers)
        list << p.name;
    return list;
}

class Papers : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so nothing runs without a working
    // test printer.
    void SetUp() override { ASSERT_TRUE(tp.ok()) << tp.error().toStdString(); }
    TestPrinter& tp = TestPrinter::instance();
};

TEST_F(Papers, LabelQueueListsItsLabelSizes)
{
    const QList<Paper> papers = printerPapers(tp.labelQueue());
    const Paper p = paperNamed(papers, "62x29mm");
    ASSERT_TRUE(p.isValid()) << names(papers).join(",").toStdString();
    EXPECT_EQ(p.width, 620);
    EXPECT_EQ(p.length, 290);
    EXPECT_GE(p.code, 257);
    EXPECT_FALSE(p.preset);
    EXPECT_TRUE(paperNamed(papers, "40x30mm").isValid());
    EXPECT_TRUE(paperNamed(papers, "100x50mm").isValid());
    EXPECT_FALSE(paperNamed(papers, "A4").isValid());

    DevMode mode;
    ASSERT_TRUE(readDevMode(tp.labelQueue(), mode));
    EXPECT_EQ(mode.paper.name, "62x29mm");
}

TEST_F(Papers, OfficeQueueGivesTheFamiliarPaperCodes)
{
    const QList<Paper> papers = printerPapers(tp.officeQueue());
    const Paper a4 = paperNamed(papers, "A4");
    ASSERT_TRUE(a4.isValid()) << names(papers).join(",").toStdString();
    EXPECT_EQ(a4.code, 9);
    EXPECT_EQ(a4.width, 2100);
    EXPECT_EQ(a4.length, 2970);
    EXPECT_EQ(paperNamed(papers, "Letter").code, 1);
}

TEST_F(Papers, PresetsAreAddedSelectedAndDeleted)
{
    ASSERT_TRUE(selectPrinter(tp.labelQueue()));
    ASSERT_EQ(addPaperPreset(tp.labelQueue(), "Tag50", 50, 30), 0);
    EXPECT_EQ(addPaperPreset("NoSuchPrinter", "Tag50", 50, 30), 87);
    const Paper preset = paperNamed(printerPapers(tp.labelQueue()), "Tag50");
    ASSERT_TRUE(preset.isValid());
    EXPECT_TRUE(preset.preset);
    // The size goes in as millimetres: 50 and 30 give this media name and are held as 500 and 300
    // tenths.
    EXPECT_EQ(preset.media, "Custom.50x30mm");
    EXPECT_EQ(preset.width, 500);
    EXPECT_EQ(preset.length, 300);

    EXPECT_EQ(SelectForm("Tag50"), 1);
    EXPECT_EQ(currentPrinter().paper.name, "Tag50");
    DevMode mode;
    ASSERT_TRUE(readDevMode(tp.labelQueue(), mode));
    EXPECT_EQ(mode.paper.name, "62x29mm");  // the queue's default stays
    EXPECT_EQ(SelectForm("NoSuchForm"), 0);

    EXPECT_EQ(deletePaperPreset(tp.labelQueue(), "Tag50"), 0);
    EXPECT_FALSE(paperNamed(printerPapers(tp.labelQueue()), "Tag50").isValid());
    // The preset is already gone, which gives the same 1902 as a paper that was never a preset.
    EXPECT_EQ(deletePaperPreset(tp.labelQueue(), "Tag50"), 1902);
    EXPECT_EQ(deletePaperPreset(tp.labelQueue(), "62x29mm"), 1902);  // the printer's own paper
    EXPECT_TRUE(paperNamed(printerPapers(tp.labelQueue()), "62x29mm").isValid());
}

TEST_F(Papers, SelectPaperSetsTheQueueDefaultAndTheProgramsPaper)
{
    const QString queue = tp.addQueue(tp.labelQueue());
    ASSERT_TRUE(selectPrinter(queue));
    const Paper paper = paperNamed(printerPapers(queue), "40x30mm");
    ASSERT_TRUE(paper.isValid());
    SelectPaper(paper.name, qint16(paper.code), paper.width, paper.length);
    DevMode mode;
    ASSERT_TRUE(readDevMode(queue, mode));
    EXPECT_EQ(mode.paper.name, "40x30mm");
    EXPECT_EQ(currentPrinter().paper.name, "40x30mm");
    // 40 / 25.4 * 1440 = 2267.7 twips, rounded to 2268; 30 mm gives 1700.8, rounded to 1701.
    EXPECT_EQ(currentPrinter().pageWidthTwips(), 2268);   // 40 mm
    EXPECT_EQ(currentPrinter().pageHeightTwips(), 1701);  // 30 mm
    // Selecting the queue anew must give the same paper, now that it is the queue's default.
    selectPrinter(queue);
    EXPECT_EQ(currentPrinter().paper.name, "40x30mm");
}

}  // namespace
