// Print-all from the main window to the label queue of the test print system.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "labels/label_fields.h"
#include "labels/layout_settings.h"
#include "labels_ui/label_commands.h"
#include "labels_ui/label_queue_window.h"
#include "main/control_names.h"
#include "printers/current_printer.h"
#include "printers/papers.h"
#include "report_ui/report_preview.h"
#include "support/barcode_reader.h"
#include "support/test_paths.h"
#include "support/test_printer.h"

namespace names = bexil::mainwin::names;

using namespace bexil;

namespace {

class PrintAllToQueue : public test::LabelQueueWindow {
protected:
    void addItems(const QStringList& numbers, const QString& quantity = "1")
    {
        for (const QString& n : numbers)
            dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, '衬衫', '12.5', ?)",
                             {n, quantity.toDouble()});
        records().RefreshPrintDataList();
    }
    int logRows() { return dep.db().scalar("select count(*) from detail").toInt(); }
    // What the printer received of these items in one format: every job one page per label.
    int received(const QString& templateName, const QStringList& numbers, int timeoutMs = 1500)
    {
        int jobs = 0;
        for (const QString& n : numbers) {
            if (const auto job = tp.waitForJob(queue, templateName + " " + n, timeoutMs)) {
                ++jobs;
                EXPECT_EQ(job->pageSizes().size(), 1) << n.toStdString();
            }
        }
        return jobs;
    }
    int finished(const QStringList& numbers)
    {
        int notices = 0;
        for (const QString& n : numbers)
            notices += rec.count("打印" + n + "完毕! 共1张");
        return notices;
    }
};

}  // namespace

TEST_F(PrintAllToQueue, EachRecordArrivesWithAPagePerLabelAndIsLogged)
{
    struct Item {
        QString number, name, price, quantity;
    };
    const QList<Item> items = {{test::TestPrinter::uniqueTitle("A"), "纯棉衬衫", "12.5", "2"},
                               {test::TestPrinter::uniqueTitle("B"), "羊毛围巾", "30", "0"},
                               {test::TestPrinter::uniqueTitle("C"), "真丝领带", "8.05", "2.5"}};
    for (const Item& i : items)
        dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, ?, ?, ?)",
                         {i.number, i.name, i.price, i.quantity.toDouble()});
    records().RefreshPrintDataList();
    selectFormat(3);

    click(names::kPrintAll);

    EXPECT_EQ(rec.count("打印" + items[1].number + ", 打印数量为零跳过打印！"), 1);
    EXPECT_EQ(rec.count("打印" + items[0].number + "完毕! 共2张"), 1);
    EXPECT_EQ(rec.count("打印" + items[2].number + "完毕! 共2.5张"), 1);
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");

    const QList<std::pair<int, QStringList>> expected = {{0, {"12", "50"}}, {2, {"8", "05"}}};
    for (const auto& [index, priceParts] : expected) {
        const Item& item = items[index];
        const auto job = tp.waitForJob(queue, "bq4 " + item.number);
        ASSERT_TRUE(job) << item.number.toStdString();
        // Every driver prints every page: the copies are pages of one copy.
        EXPECT_EQ(job->copies(), 1);
        EXPECT_EQ(job->attribute("sides"), "one-sided");
        EXPECT_EQ(job->pageSizes(), QStringList(2, "283x142"));  // one 100 x 50 mm page per label
        EXPECT_EQ(job->pageText(2), job->pageText(1));
        const QString kept = test::outputPath(QString("label_job_%1.pdf").arg(index + 1));
        QFile::remove(kept);
        QFile::copy(job->document, kept);
        const QString text = job->text();
        for (const QString& part : QStringList{item.number, item.name} + priceParts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    EXPECT_FALSE(tp.waitForJob(queue, "bq4 " + items[1].number, 500));

    const data::Rows log = dep.db().query("select 识别代码, 标签格式, 打印数量 from detail order by id");
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.rows[0][0].toString(), "888888");
    EXPECT_EQ(log.rows[0][1].toString(), "标签4-60*45");
    EXPECT_EQ(log.rows[0][2].toDouble(), 2);
    EXPECT_EQ(log.rows[1][2].toDouble(), 2.5);
}

// The operator's road: format 4, a record, the price moved in the panel, preview, print.
TEST_F(PrintAllToQueue, PanelPreviewAndPrintOfOneRecord)
{
    // Margins 0: with the designed 1440 twips the label would not fit the 50 mm paper.
    labels::saveFieldSetting(dep.db(), dep.paths().iniPath(), "标签4-60*45", labels::kFormatRow, "0", "0", "", "");
    selectFormat(3);
    const QString item = test::TestPrinter::uniqueTitle("P");
    typeRecord(item, "羊毛衫", "3");
    box(6)->setText("99.9");

    QTest::mouseClick(box(6), Qt::LeftButton);
    click(names::kLabelSettings);
    ASSERT_EQ(find<QGroupBox>(names::kLabelPanel)->title(), "零售价");
    find<QLineEdit>(names::kLabelLeft)->setText("600");
    find<QLineEdit>(names::kLabelWidth)->setText("1500");
    click(names::kSaveLabelSetting);

    // The setup window is modal: close it with its close image as soon as it shows.
    int closedSetup = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            ++closedSetup;
        }
    });
    closer.start(50);
    click(names::kPreview);
    closer.stop();
    EXPECT_EQ(closedSetup, 1);
    auto* preview = window->findChild<report::ReportPreview*>();
    ASSERT_NE(preview, nullptr) << rec.texts().join("|").toStdString();
    EXPECT_EQ(preview->report().control("Label7")->left, 600);
    EXPECT_EQ(preview->report().control("Label7")->width, 1500);
    EXPECT_EQ(preview->report().control("Label12")->left, 2100);
    preview->close();
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 0);

    click(names::kPrintCurrent);
    const auto job = tp.waitForJob(queue, "bq4 " + item);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->copies(), 1);
    EXPECT_EQ(job->pageSizes().size(), 3);
    EXPECT_TRUE(job->text().contains(item));
    EXPECT_EQ(rec.count("打印" + item + "完毕! 共3张"), 1);
    EXPECT_EQ(dep.db().scalar("select 打印数量 from detail").toInt(), 3);
}

// A label with the barcode turned on in the panel reaches the printer with its 货号 as
// bars that zbarimg reads back from the kept PDF, drawn as vectors (the PDF has no image).
TEST_F(PrintAllToQueue, ALabelWithItsBarcodeOnPrintsIt)
{
    labels::saveFieldSetting(dep.db(), dep.paths().iniPath(), "标签4-60*45", labels::kFormatRow, "0", "0", "", "");
    selectFormat(3);
    const QString item = test::TestPrinter::uniqueTitle("G");
    typeRecord(item, "羊毛衫", "1");
    click(names::kBarcodeField);
    find<QCheckBox>(names::kBarcodeOn)->setChecked(true);
    click(names::kSaveLabelSetting);

    click(names::kPrintCurrent);
    const auto job = tp.waitForJob(queue, "bq4 " + item);
    ASSERT_TRUE(job) << rec.texts().join("|").toStdString();
    EXPECT_EQ(test::readBarcodesInPdf(job->document), QStringList{item});
    QProcess images;
    images.start("pdfimages", {"-list", job->document});
    ASSERT_TRUE(images.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 2)
        << "only the heading lines of an empty list";
    EXPECT_EQ(logRows(), 1);
}

// A queue that refuses or stops: a Chinese refusal naming it, no completion, no row, no job.
TEST_F(PrintAllToQueue, RejectingOrStoppedQueueGetsNoJobAndNoRow)
{
    selectFormat(3);
    struct Case {
        const char* command;
        QString message;
    };
    for (const Case& c : {Case{"cupsreject", "打印机" + queue + "拒绝接受打印任务（"},
                          Case{"cupsdisable", "打印机" + queue + "已停止，请先启用该打印机"}}) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(tp.run(c.command, {queue}));
        const QString item = test::TestPrinter::uniqueTitle("R");
        typeRecord(item, "衬衫", "1");
        rec.recorded.clear();
        click(names::kPrintCurrent);
        ASSERT_EQ(rec.recorded.size(), 1);
        EXPECT_EQ(rec.recorded[0].heading, "打印失败");
        EXPECT_TRUE(rec.recorded[0].text.startsWith(c.message)) << rec.recorded[0].text.toStdString();
        EXPECT_EQ(logRows(), 0);
        EXPECT_EQ(received("bq4", {item}), 0);
        ASSERT_TRUE(tp.run(c.command == QString("cupsreject") ? "cupsaccept" : "cupsenable", {queue}));
    }
}

// Removed while print-all runs: the run ends at the next record with a message; the
// program never creates a queue of that name again (setting defaults on it).
TEST_F(PrintAllToQueue, QueueRemovedDuringPrintAllEndsTheRun)
{
    selectFormat(3);
    QStringList items;
    for (int i = 0; i < 3; ++i)
        items << test::TestPrinter::uniqueTitle("X");
    addItems(items);
    QTimer remover;
    QObject::connect(&remover, &QTimer::timeout, [&] {
        if (tp.waitForJob(queue, "bq4 " + items[0], 0)) {  // the device has the first job
            remover.stop();
            tp.run("lpadmin", {"-x", queue});
        }
    });
    remover.start(20);
    click(names::kPrintAll);
    remover.stop();

    EXPECT_EQ(finished(items), 1);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(received("bq4", items), 1);
    EXPECT_EQ(rec.count("打印完毕"), 0);
    EXPECT_TRUE(rec.recorded.last().text.startsWith("打印机" + queue + "不存在，可能已被删除，打印中止"))
        << rec.recorded.last().text.toStdString();
    EXPECT_FALSE(tp.run("lpstat", {"-v", queue})) << "a queue of the removed name exists again";
}

// Copies over the scheduler's limit and labels taller than the paper are refused before
// anything is logged, and print-all goes on: jobs received = rows = completion notices.
TEST_F(PrintAllToQueue, RecordsThePrinterCannotTakeAreRefusedAndTheRunGoesOn)
{
    selectFormat(3);
    const QString big = test::TestPrinter::uniqueTitle("Q");
    const QString fine = test::TestPrinter::uniqueTitle("F");
    dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, '衬衫', '1', 10000)", {big});
    addItems({fine});
    click(names::kPrintAll);
    EXPECT_EQ(rec.count("打印数量10000超过打印机" + queue + "允许的最多份数9999"), 1);
    EXPECT_EQ(finished({fine}), 1);
    EXPECT_EQ(received("bq4", {big}, 300), 0);
    EXPECT_EQ(received("bq4", {fine}, 20000), 1);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");

    // Every format whose fields reach below 50 mm on 100 x 50 mm (format 5 is 55 mm high,
    // but only its blank bottom is), and every format on 62 x 29 mm.
    struct Case {
        QString media;
        QList<int> formats;
        QString message;
    };
    const QList<Case> cases = {
        {"100x50", {0, 1, 2}, "纸张高度2835小于报表高度"},
        {"62x29", {0, 1, 2, 3, 4}, "纸张高度1644小于报表高度"},
    };
    for (const Case& c : cases) {
        for (const printers::Paper& p : printers::printerPapers(queue))
            if (p.name == c.media + "mm")
                ASSERT_TRUE(tp.run("lpadmin", {"-p", queue, "-o", "media-default=" + p.media}));
        ASSERT_TRUE(printers::selectPrinter(queue));
        for (int format : c.formats) {
            SCOPED_TRACE((c.media + " format " + QString::number(format + 1)).toStdString());
            selectFormat(format);
            const QString item = test::TestPrinter::uniqueTitle("H");
            typeRecord(item, "衬衫", "1");
            rec.recorded.clear();
            click(names::kPrintCurrent);
            ASSERT_EQ(rec.recorded.size(), 1);
            EXPECT_TRUE(rec.recorded[0].text.startsWith(c.message)) << rec.recorded[0].text.toStdString();
            EXPECT_EQ(received("bq" + QString::number(format + 1), {item}, 300), 0);
        }
    }
    EXPECT_EQ(logRows(), 1);
}
