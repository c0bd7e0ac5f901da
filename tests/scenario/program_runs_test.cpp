// Several starts of the program on its own windows, from a deployment made by bexil-setup
// to the system initialisation: an import, a print run on the label queue, the
// statistics and their export, the users and their passwords.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/app_context.h"
#include "imports/workbook_chooser.h"
#include "main/control_names.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "printers/current_printer.h"
#include "program/program_window.h"
#include "report_ui/report_preview.h"
#include "sheets/workbook_reader.h"
#include "sheets/workbook_writer.h"
#include "stats/stats_commands.h"
#include "support/recording_prompts.h"
#include "support/test_printer.h"
#include "support/window_driver.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using test::click;
using test::control;
using test::TestPrinter;
using test::type;

namespace {

const QString kAdmin = QStringLiteral("888888");
const QString kBootstrap = QStringLiteral("boot-1234");
const QString kFormat2 = QStringLiteral("标签2-47*110");

// Picks a format from Combo1 with the arrow keys, as an operator without a mouse would.
void chooseFormat(QWidget* window, int index)
{
    auto* combo = control<QComboBox>(window, names::kFormatList);
    for (int i = 0; i < 10 && combo->currentIndex() != index; ++i)
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(combo->currentIndex(), index);
}

QStringList gridColumn(mainwin::MainWindow& w, int column)
{
    QStringList out;
    for (int r = 1; r < w.records().gridRowCount(); ++r)
        out << w.records().cellText(r, column);
    return out;
}

// The program on a deployment folder, with someone at the keyboard: every login window
// gets the code and password of the run (a refused login is left with "退出"), and a
// report preview is printed to the office queue under `reportTitle`.
class Store {
public:
    explicit Store(const QString& folder) : folder_(folder) {}

    // One start of the program; `work` runs on the main window once it shows, then the
    // operator leaves with "退  出" unless the work ended the program. Returns whether the
    // main window opened.
    bool run(const QString& code, const QString& password, const std::function<void(mainwin::MainWindow&)>& work,
             bool workEndsProgram = false)
    {
        code_ = code;
        password_ = password;
        loginTried_ = false;
        bool opened = false;
        app::StartupOptions options = program::programStartupOptions(folder_);
        options.lockPath = folder_ + QStringLiteral("/run%1.lock").arg(++runs_);
        const auto create = options.createMainWindow;
        options.createMainWindow = [&](core::AppContext& ctx) -> QWidget* {
            auto* window = static_cast<mainwin::MainWindow*>(create(ctx));
            opened = true;
            QTimer::singleShot(0, window, [&, window] {
                work(*window);
                if (!workEndsProgram)
                    click(window, names::kExit);
            });
            return window;
        };
        EXPECT_EQ(app::Main(options), 0);
        return opened;
    }

    QString reportTitle;

private:
    void answerModal(QWidget* modal)
    {
        if (test::answerLoginOnce(modal, code_, password_, loginTried_))
            return;
        if (auto* preview = qobject_cast<report::ReportPreview*>(modal)) {
            preview->setDocumentName(reportTitle);
            preview->printAction()->trigger();  // the preview's Print button
            preview->reject();
        }
    }

    QString folder_;
    test::ModalAnswerer answerer_{[this](QWidget* modal) { answerModal(modal); }};
    QString code_, password_;
    bool loginTried_ = false;
    int runs_ = 0;
};

// The day's item list: 20 rows, one without an item number, one with quantity 0 and
// one priced 12.5.
struct Item {
    QString number;
    QString price;
    int quantity;
};

QList<Item> writeItemList(const QString& path)
{
    QList<Item> items;
    sheets::WorkbookWriter book;
    sheets::SheetTable& sheet = book.addSheet(
        "Sheet1", {"货号", "品名", "类", "种", "品", "产地", "规格", "单位", "材质", "零售价", "降价原因", "数量"});
    for (int i = 0; i < 20; ++i) {
        Item item{i == 4 ? QString() : TestPrinter::uniqueTitle(QStringLiteral("D%1").arg(i)),
                  i == 11 ? QStringLiteral("12.5") : QString::number(20 + i), i == 8 ? 0 : 1 + i % 3};
        items << item;
        sheet.rows << QList<sheets::CellValue>{item.number, "纯棉衬衫", "A",  "B",        "C", "上海",
                                               "XL",        "件",       "棉", item.price, "",  item.quantity};
    }
    book.save(path);
    return items;
}

QString reportText(TestPrinter& tp, const QString& title)
{
    const auto job = tp.waitForJob(tp.officeQueue(), title);
    return job ? job->text().simplified() : QString();
}

QRegularExpression groupLine(const QString& code, int total)
{
    return QRegularExpression(QStringLiteral("代码: ?%1 打印总数 %2\\b").arg(code).arg(total));
}

}  // namespace

TEST(ProgramRuns, QueueLogReportExportAndUsersAgreeFromSetUpToInitialisation)
{
    TestPrinter& tp = TestPrinter::instance();
    ASSERT_TRUE(tp.ok()) << tp.error().toStdString();
    // The store's label printer: a queue of its own whose office paper holds the whole
    // 47 x 110 mm label of format 2, which none of the label device's papers does.
    const QString labelQueue = tp.addQueue(tp.officeQueue());
    ASSERT_FALSE(labelQueue.isEmpty());
    test::RecordingPrompts rec;
    QTemporaryDir store, files;

    // The set-up tool makes the deployment; the password comes on standard input.
    QProcess setup;
    setup.start(QStringLiteral(BEXIL_BINARY_DIR "/bin/bexil-setup"),
                {"init", "--admin-code", kAdmin, "--folder", store.path()});
    setup.write((kBootstrap + "\n").toUtf8());
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(20000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();

    const QString workbook = files.filePath("today.xlsx");
    const QList<Item> items = writeItemList(workbook);
    QString chosen;
    imports::setWorkbookChooser([&](QWidget*, const QString&) { return chosen; });
    Store day(store.path());
    int adminTotal = 0;
    for (const Item& i : items)
        if (!i.number.isEmpty())
            adminTotal += i.quantity;

    // Morning: the administrator imports the list, adjusts the price of format 2, prints
    // everything, reads the day's report, exports it and sets up a clerk.
    ASSERT_TRUE(day.run(kAdmin, kBootstrap, [&](mainwin::MainWindow& w) {
        ASSERT_TRUE(printers::selectPrinter(labelQueue));
        EXPECT_EQ(w.records().gridRowCount(), 1);
        chooseFormat(&w, 1);
        EXPECT_EQ(control<QGroupBox>(&w, names::kCommandPanel)->title(), kFormat2);
        chosen = workbook;
        click(&w, names::kImportRecords);
        EXPECT_EQ(rec.count("无商品货号，忽略！"), 1);
        ASSERT_EQ(w.records().gridRowCount(), 20);

        click(&w, names::kLabelSettings);
        click(&w, names::recordBox(6));
        EXPECT_EQ(control<QGroupBox>(&w, names::kLabelPanel)->title(), "零售价");
        type(&w, names::kLabelLeft, "300");
        type(&w, names::kLabelWidth, "1800");
        click(&w, names::kSaveLabelSetting);
        click(&w, names::kLabelSettings);
        const data::Rows price = w.context().database().query("select 左, 宽度 from rptset where 格式 = ? and 字段 = ?",
                                                              {kFormat2, "零售价"});
        ASSERT_EQ(price.size(), 1);
        EXPECT_EQ(price.rows[0][0].toInt(), 300);
        EXPECT_EQ(price.rows[0][1].toInt(), 1800);

        rec.recorded.clear();
        click(&w, names::kPrintAll);
        EXPECT_EQ(rec.recorded.last().text, "打印完毕");
        const data::Rows log = w.context().database().query("select 识别代码, 标签格式, 打印数量 from detail");
        EXPECT_EQ(log.size(), 18);
        double logged = 0;
        for (const auto& row : log.rows) {
            EXPECT_EQ(row[0].toString(), kAdmin);
            EXPECT_EQ(row[1].toString(), kFormat2);
            logged += row[2].toDouble();
        }
        EXPECT_EQ(logged, adminTotal);

        ASSERT_TRUE(printers::selectPrinter(tp.officeQueue()));
        day.reportTitle = TestPrinter::uniqueTitle("rpt1");
        click(&w, names::kReport);
        click(&w, names::kPrintReport);
        const QString report = reportText(tp, day.reportTitle);
        EXPECT_EQ(report.count(QRegularExpression("代码: ?\\d+ 打印总数")), 1) << report.toStdString();
        EXPECT_TRUE(report.contains(groupLine(kAdmin, adminTotal))) << report.toStdString();

        for (const QString name : {"today.xls", "today-2.xlsx"}) {
            const QString path = files.filePath(name);
            stats::statsCommands(w)->chooseExportFile = [&](const QString&) { return path; };
            click(&w, names::kReport);
            click(&w, names::kExportReport);
            const auto book = sheets::openWorkbook(path);
            ASSERT_EQ(book->lastRow(), 2) << name.toStdString();
            EXPECT_EQ(book->cell(2, 1).text(), kAdmin);
            EXPECT_EQ(book->cell(2, 6).number(), adminTotal);
        }

        click(&w, names::kUserAdmin);
        type(&w, names::kUserCode, "100001");
        type(&w, names::kUserName, "张三");
        type(&w, names::kUserPassword, "clerk-pw");
        click(&w, names::kSaveUser);
        EXPECT_EQ(gridColumn(w, 1), QStringList({"100001"}));
        click(&w, names::kCloseUserPanel);

        click(&w, names::kChangePassword);
        type(&w, names::kNewPassword, "admin-pw");
        click(&w, names::kApplyPassword);
        EXPECT_TRUE(control(&w, names::kPasswordPanel)->isHidden());
    }));

    // The queue got one job per printed record, each label a page of it, and the log one row each.
    for (const Item& item : items) {
        if (item.number.isEmpty())
            continue;
        if (item.quantity == 0) {
            EXPECT_EQ(rec.count("打印" + item.number + ", 打印数量为零跳过打印！"), 1);
            EXPECT_FALSE(tp.waitForJob(labelQueue, "bq2 " + item.number, 200));
            continue;
        }
        const auto job = tp.waitForJob(labelQueue, "bq2 " + item.number);
        ASSERT_TRUE(job) << item.number.toStdString();
        EXPECT_EQ(job->copies(), 1);
        EXPECT_EQ(job->pageSizes().size(), item.quantity);
        EXPECT_TRUE(job->text().contains(item.number));
        if (item.price == "12.5") {
            // "12", "." and "50": the decimal point is the only full stop on the label.
            for (const QString part : {"12", ".", "50"})
                EXPECT_TRUE(job->text().contains(part)) << part.toStdString() << " in " << job->text().toStdString();
        }
        EXPECT_EQ(rec.count(QStringLiteral("打印%1完毕! 共%2张").arg(item.number).arg(item.quantity)), 1);
    }

    // Afternoon: a new start; the clerk logs in with the password the administrator gave.
    const QString clerkItem = TestPrinter::uniqueTitle("K");
    ASSERT_TRUE(day.run("100001", "clerk-pw", [&](mainwin::MainWindow& w) {
        ASSERT_TRUE(printers::selectPrinter(labelQueue));
        EXPECT_EQ(w.records().gridRowCount(), 1);
        for (const char* adminOnly : {names::kLabelSettings, names::kReport, names::kUserAdmin, names::kInitialise})
            EXPECT_TRUE(control(&w, adminOnly)->isHidden()) << adminOnly;
        chooseFormat(&w, 1);
        type(&w, names::recordBox(0), clerkItem);
        type(&w, names::recordBox(1), "羊毛围巾");
        type(&w, names::recordBox(6), "35");
        type(&w, names::kQuantity, "4");
        click(&w, names::kPrintCurrent);
    }));
    const auto clerkJob = tp.waitForJob(labelQueue, "bq2 " + clerkItem);
    ASSERT_TRUE(clerkJob);
    EXPECT_EQ(clerkJob->pageSizes().size(), 4);

    // Evening: the administrator, with the new password, sees both users in the report,
    // then initialises the system.
    EXPECT_FALSE(day.run(kAdmin, kBootstrap, [](mainwin::MainWindow&) {}));
    ASSERT_TRUE(day.run(
        kAdmin, "admin-pw",
        [&](mainwin::MainWindow& w) {
            ASSERT_TRUE(printers::selectPrinter(tp.officeQueue()));
            day.reportTitle = TestPrinter::uniqueTitle("rpt1");
            click(&w, names::kReport);
            click(&w, names::kPrintReport);
            const QString report = reportText(tp, day.reportTitle);
            EXPECT_EQ(report.count(QRegularExpression("代码: ?\\d+ 打印总数")), 2) << report.toStdString();
            EXPECT_TRUE(report.contains(groupLine(kAdmin, adminTotal))) << report.toStdString();
            EXPECT_TRUE(report.contains(groupLine("100001", 4))) << report.toStdString();
            rec.recorded.clear();
            click(&w, names::kInitialise);
            EXPECT_EQ(rec.texts(), QStringList({"初始化完毕！请重新运行程序。"}));
        },
        true));

    // Only the administrator is left, with the bootstrap password.
    EXPECT_FALSE(day.run("100001", "clerk-pw", [](mainwin::MainWindow&) {}));
    QStringList users;
    ASSERT_TRUE(day.run(kAdmin, kBootstrap, [&](mainwin::MainWindow& w) {
        EXPECT_EQ(w.records().gridRowCount(), 1);
        click(&w, names::kUserAdmin);
        users = gridColumn(w, 1);
    }));
    EXPECT_EQ(users, QStringList({kAdmin}));
    imports::setWorkbookChooser({});
}
