// Print-all from the main window to the label queue of the test print system.
#include <QComboBox>
#include <QFile>

#include "app/ini_file.h"
#include "labels/label_commands.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "main/main_window_fixture.h"
#include "printers/current_printer.h"
#include "printers/papers.h"
#include "support/test_paths.h"
#include "support/test_printer.h"

using namespace bexil;

namespace {

class PrintAllToQueue : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
        // A label queue of this test whose paper is 100 x 50 mm, so that a label of
        // format 3 (79 x 59 mm) shows its price. Every print re-reads the queue's defaults.
        queue = tp.addQueue(tp.labelQueue());
        ASSERT_FALSE(queue.isEmpty());
        QString media;
        for (const printers::Paper& p : printers::printerPapers(queue))
            if (p.width == 1000 && p.length == 500)
                media = p.media;
        ASSERT_FALSE(media.isEmpty());
        ASSERT_TRUE(tp.run("lpadmin", {"-p", queue, "-o", "media-default=" + media}));
        ASSERT_TRUE(printers::selectPrinter(queue));
        // The widths a shipped configuration file carries: those of the design.
        const report::Report design = labels::designedTemplate(2);
        for (int n = 1; n <= 11; ++n)
            app::WriteIni(dep.paths().iniPath(), "格式", labels::fieldNames()[n - 1],
                          design.control(labels::controlName(n))->width);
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
    const QList<Item> items = {{test::TestPrinter::uniqueTitle("A"), "纯棉衬衫", "12.5", "2"},
                               {test::TestPrinter::uniqueTitle("B"), "羊毛围巾", "30", "0"},
                               {test::TestPrinter::uniqueTitle("C"), "真丝领带", "8.05", "2.5"}};
    for (const Item& i : items)
        dep.db().execute("insert into 打印数据 (货号, 品名, 零售价, 打印数量) values (?, ?, ?, ?)",
                         {i.number, i.name, i.price, i.quantity.toDouble()});
    records().RefreshPrintDataList();
    auto* combo = find<QComboBox>("Combo1");
    combo->setCurrentIndex(2);
    emit combo->activated(2);

    click("XPButton1");

    EXPECT_EQ(rec.count("打印" + items[1].number + ", 打印数量为零跳过打印！"), 1);
    EXPECT_EQ(rec.count("打印" + items[0].number + "完毕! 共2张"), 1);
    EXPECT_EQ(rec.count("打印" + items[2].number + "完毕! 共2.5张"), 1);
    EXPECT_EQ(rec.recorded.last().text, "打印完毕");

    const QList<std::pair<int, QStringList>> expected = {{0, {"12", "50"}}, {2, {"8", "05"}}};
    for (const auto& [index, priceParts] : expected) {
        const Item& item = items[index];
        const auto job = tp.waitForJob(queue, "bq3 " + item.number);
        ASSERT_TRUE(job) << item.number.toStdString();
        EXPECT_EQ(job->copies(), 2);
        EXPECT_EQ(job->attribute("sides"), "one-sided");
        const QString kept = test::outputPath(QString("label_job_%1.pdf").arg(index + 1));
        QFile::remove(kept);
        QFile::copy(job->document, kept);
        const QString text = job->text();
        for (const QString& part : QStringList{item.number, item.name} + priceParts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    EXPECT_FALSE(tp.waitForJob(queue, "bq3 " + items[1].number, 500));

    const data::Rows log = dep.db().query("select 识别代码, 标签格式, 打印数量 from detail order by id");
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.rows[0][0].toString(), "888888");
    EXPECT_EQ(log.rows[0][1].toString(), "标签3-79*59");
    EXPECT_EQ(log.rows[0][2].toDouble(), 2);
    EXPECT_EQ(log.rows[1][2].toDouble(), 2.5);
}
