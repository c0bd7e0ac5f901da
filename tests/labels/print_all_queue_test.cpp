// Print-all from the main window to the label queue of the test print system.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

#include "labels/label_commands.h"
#include "main/main_window_fixture.h"
#include "printers/current_printer.h"
#include "report/report_preview.h"
#include "support/label_queue.h"
#include "support/test_paths.h"
#include "support/test_printer.h"

using namespace bexil;

namespace {

// Drives the main window through its own widgets and checks what arrives in a label queue of the
// test print system and in the detail table. SetUp creates the queue and makes it the current
// printer before the window opens, then attaches the label commands to that window. The tests find
// their jobs by "bq3 " plus a unique item number, so jobs of other tests in the shared print
// system are not mistaken for theirs.
class PrintAllToQueue : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        queue = test::addLabelQueueOf100x50(tp);
        ASSERT_FALSE(queue.isEmpty());
        ASSERT_TRUE(printers::selectPrinter(queue));
        test::writeDesignedFieldWidths(dep.paths().iniPath());
        openWindowFor("888888");
        labels::attachLabelCommands(*window);
    }
    test::TestPrinter& tp = test::TestPrinter::instance();
    QString queue;
};

}  // namespace

TEST_F(PrintAllToQueue, EachRecordArrivesWithItsCopiesAndIsLogged)
{
    struct Item {
        QString number, name, price, quantity;
    };
    // The quantities cover a whole number, zero, which is skipped, and a fraction; 8.05 also
    // checks that the zero in the cents survives.
    const QList<Item> items = {{test::TestPrinter::uniqueTitle("A"), "纯棉衬衫", "12.5", "2"},
                               {test::TestPrinter::uniqueTitle("B"), "羊毛围巾", "30", "0"},
                               {test::TestPrinter::uniqueTitle("C"), "真丝领带", "8.05", "2.5"}};
    for (const Item& i : items)
        dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, ?, ?, ?)",
                         {i.number, i.name, i.price, i.quantity.toDouble()});
    // The rows went straight into the database, so the window's list has to be reloaded before
    // print-all can see them.
    records().RefreshPrintDataList();
    auto* combo = find<QComboBox>("Combo1");
    combo->setCurrentIndex(2);
    // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
    // test sends it itself.
    emit combo->activated(2);

    click("XPButton1");

    EXPECT_EQ(rec.count("打印" + items[1].number + ", 打印数量为零跳过打印！"), 1);
    EXPECT_EQ(rec.count("打印" + items[0].number + "完毕! 共2张"), 1);
    EXPECT_EQ(rec.count("打印" + items[2].number + "完毕! 共2.5张"), 1);
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");

    // Each entry is an index into items and the price as the label splits it: 12.5 becomes "12"
    // and "50", 8.05 becomes "8" and "05".
    const QList<std::pair<int, QStringList>> expected = {{0, {"12", "50"}}, {2, {"8", "05"}}};
    for (const auto& [index, priceParts] : expected) {
        const Item& item = items[index];
        const auto job = tp.waitForJob(queue, "bq3 " + item.number);
        ASSERT_TRUE(job) << item.number.toStdString();
        // Both jobs have two copies: 2 stays 2, and 2.5 is cut to 2 although its message and log
        // row keep 2.5.
        EXPECT_EQ(job->copies(), 2);
        EXPECT_EQ(job->attribute("sides"), "one-sided");
        const QString kept = test::outputPath(QString("label_job_%1.pdf").arg(index + 1));
        // QFile::copy does not overwrite, so a file left by an earlier run must go first.
        QFile::remove(kept);
        QFile::copy(job->document, kept);
        const QString text = job->text();
        for (const QString& part : QStringList{item.number, item.name} + priceParts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    // A missing job shows only by waiting in vain, hence the short limit.
    EXPECT_FALSE(tp.waitForJob(queue, "bq3 " + items[1].number, 500));

    const data::Rows log = dep.db().query("select 识别代码, 标签格式, 打印数量 from detail order by id");
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.rows[0][0].toString(), "888888");
    EXPECT_EQ(log.rows[0][1].toString(), "标签3-79*59");
    EXPECT_EQ(log.rows[0][2].toDouble(), 2);
    // The skipped record leaves no row, so the second row belongs to the third item.
    EXPECT_EQ(log.rows[1][2].toDouble(), 2.5);
}

// The operator's road: format 3, a record, the price moved in the panel, preview, print.
TEST_F(PrintAllToQueue, PanelPreviewAndPrintOfOneRecord)
{
    auto* combo = find<QComboBox>("Combo1");
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    const QString item = test::TestPrinter::uniqueTitle("P");
    typeRecord(item, "羊毛衫", "3");
    box(6)->setText("99.9");

    // The click on the price box makes it the field that the panel edits; the frame title confirms
    // this before any value is typed.
    QTest::mouseClick(box(6), Qt::LeftButton);
    click("XPButton3");
    ASSERT_EQ(find<QGroupBox>("Frame2")->title(), "零售价");
    find<QLineEdit>("Text3")->setText("600");
    find<QLineEdit>("Text12")->setText("1500");
    click("XPButton4");

    // The setup window is modal: close it with its close image as soon as it shows.
    int closedSetup = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            ++closedSetup;
        }
    });
    // The click on XPButton2 returns only after the modal window closes, so the timer must already
    // be running to fire inside that window's event loop.
    closer.start(50);
    click("XPButton2");
    closer.stop();
    EXPECT_EQ(closedSetup, 1);
    auto* preview = window->findChild<report::ReportPreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().control("Label7")->left, 600);
    EXPECT_EQ(preview->report().control("Label7")->width, 1500);
    // Label12 follows the right edge of Label7: 600 + 1500 = 2100.
    EXPECT_EQ(preview->report().control("Label12")->left, 2100);
    preview->close();
    // Previewing alone logs nothing; the row appears only after XPButton23 prints.
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 0);

    click("XPButton23");
    const auto job = tp.waitForJob(queue, "bq3 " + item);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->copies(), 3);
    EXPECT_TRUE(job->text().contains(item));
    EXPECT_EQ(rec.count("打印" + item + "完毕! 共3张"), 1);
    EXPECT_EQ(dep.db().scalar("select 打印数量 from detail").toInt(), 3);
}
