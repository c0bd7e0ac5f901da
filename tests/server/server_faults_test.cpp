/*
 * Runs printing and initialisation against a real PostgreSQL server and checks which rows of
 * detail remain. Two cases start a private cluster, because they stop or crash it while a
 * deployment is connected; the third drives the main window's initialise button. A LabelRun ties
 * the server's tables, the deployment's own database, the printer and the prompts together, and a
 * print writes its pending row before its job goes out. In the first two cases the deployment
 * lives in an inner block, so it is gone before the server starts again and a new connection
 * counts the rows.
 */
#include <QDate>
#include <gtest/gtest.h>

#include "admin/admin_commands.h"
#include "admin/initialise.h"
#include "labels/label_templates.h"
#include "labels/print_run.h"
#include "main/main_window.h"
#include "stats/stats_fixture.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_server.h"
#include "ui/xp_button.h"

using namespace bexil;

namespace {

const QString kFormat3 = QStringLiteral("标签3-79*59");

labels::LabelRequest record(const QString& item)
{
    // The item goes first among the eleven fields and shows up in the job's title; the last "1" is
    // the quantity, so one record makes one job and one row.
    return {2, kFormat3, kFormat3, {{item, "品名", "", "", "", "", "9.9", "", "", "", ""}, "1"}};
}

// Stops the server once the given number of jobs has gone out.
class StoppingPrinter : public test::FakeLabelPrinter {
public:
    // The server is held by reference and must outlive the printer.
    StoppingPrinter(test::TestServer& server, int jobs) : server_(server), jobs_(jobs) {}
    printers::PrintJobResult printLabels(const QList<labels::LabelCopies>& labels, const QString& title) override
    {
        // The job goes out first and the server stops after it, so the caller gets a good result
        // and then finds its log gone. With jobs_ at 2, A1 passes untouched and A2 is the last job
        // sent.
        const printers::PrintJobResult job = FakeLabelPrinter::printLabels(labels, title);
        if (lastJobId == jobs_)
            EXPECT_TRUE(server_.stop()) << server_.error().toStdString();
        return job;
    }

private:
    test::TestServer& server_;
    int jobs_;
};

}  // namespace

TEST(ServerFaults, AServerStoppedDuringPrintAllEndsTheRunBeforeTheRecordWhoseRowCannotBeStored)
{
    if (!qEnvironmentVariableIsSet("BEXIL_TEST_SERVER_INFO"))
        GTEST_SKIP() << "BEXIL_TEST_SERVER_INFO is not set: the database server cases do not run";
    const std::unique_ptr<test::TestServer> cluster = test::TestServer::startPrivate();
    ASSERT_TRUE(cluster->ok()) << cluster->error().toStdString();
    const data::ServerSettings settings = cluster->newDatabase();
    {
        test::TempDeployment dep(settings);
        // The print log takes the user code from here, so it is set before any print.
        dep.db().execute("update 公司信息 set cuuser = '100001'");
        test::RecordingPrompts rec;
        StoppingPrinter printer(*cluster, 2);
        labels::LabelTemplates templates;
        labels::LabelRun run{dep.shared(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
        try {
            labels::PrintAllLabels(run, 5, [](int row) { return record(QString("A%1").arg(row)); });
            ADD_FAILURE() << "the run went on without its log";
        } catch (const data::DatabaseError& e) {
            EXPECT_TRUE(e.description().contains("连接中断")) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(data::serverDisplayName(settings))) << e.description().toStdString();
        }
        // A3 is missing although five records were asked for: its row could not be stored, so its
        // job was not sent.
        EXPECT_EQ(printer.titles, QStringList({"bq3 A1", "bq3 A2"}));
        EXPECT_EQ(rec.count("打印完毕"), 0);
    }
    // Every record sent before has its row on the server, once.
    ASSERT_TRUE(cluster->start()) << cluster->error().toStdString();
    data::Database db = data::connectToServer(settings);
    // The count takes in pending rows too, so A2 counts even if its job number could not be
    // written any more.
    EXPECT_EQ(db.scalar("select count(*) from detail").toInt(), 2);
}

// The cluster is tuned for speed (synchronous_commit=off): the program's own session still
// waits for each commit to be written, so a print confirmed just before a crash stays.
TEST(ServerFaults, APrintConfirmedJustBeforeTheServerCrashesKeepsItsRow)
{
    if (!qEnvironmentVariableIsSet("BEXIL_TEST_SERVER_INFO"))
        GTEST_SKIP() << "BEXIL_TEST_SERVER_INFO is not set: the database server cases do not run";
    const std::unique_ptr<test::TestServer> cluster = test::TestServer::startPrivate();
    ASSERT_TRUE(cluster->ok()) << cluster->error().toStdString();
    const data::ServerSettings settings = cluster->newDatabase();
    {
        test::TempDeployment dep(settings);
        // The cluster's own setting stays; the session's is its own.
        ASSERT_EQ(dep.shared().scalar("select reset_val from pg_settings where name = 'synchronous_commit'").toString(),
                  "off");
        dep.db().execute("update 公司信息 set cuuser = '100001'");
        test::RecordingPrompts rec;
        test::FakeLabelPrinter printer;
        labels::LabelTemplates templates;
        labels::LabelRun run{dep.shared(), dep.db(), dep.paths().iniPath(), templates, printer, rec};
        for (int i = 1; i <= 3; ++i)
            labels::PrintCurrentLabel(run, record(QString("A%1").arg(i)));
        // The crash follows the last print at once: given time, the server would write out even an
        // asynchronous commit, and the case would pass without the session's setting.
        ASSERT_TRUE(cluster->crash()) << cluster->error().toStdString();
    }
    ASSERT_TRUE(cluster->start()) << cluster->error().toStdString();
    data::Database db = data::connectToServer(settings);
    // Pending rows carry a negative 作业号, so this counts confirmed prints only.
    EXPECT_EQ(db.scalar("select count(*) from detail where 作业号 > 0").toInt(), 3);
}

TEST(ServerFaults, InitialisationOnAServerAsksOnceNamingTheServer)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::TempDeployment dep(server.newDatabase());
    test::addJuneLog(dep.shared());
    dep.db().execute("insert into 打印数据 (货号, 打印数量) values ('A1', 1)");
    dep.db().execute("update 公司信息 set cuuser = '888888'");
    test::RecordingPrompts rec;
    // The first click is declined and the second accepted.
    rec.answers = {false, true};
    const QString name = dep.context().server->serverName();

    mainwin::MainWindow window(dep.context());
    admin::attachAdminCommands(window);
    window.show();
    emit window.controls().initialise->Click();
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Question);
    EXPECT_EQ(rec.recorded[0].text, admin::serverInitialiseQuestion(name));
    EXPECT_TRUE(rec.recorded[0].text.contains(name));
    // After the refusal the six rows of the June log are still there and the window stays open.
    EXPECT_EQ(dep.shared().scalar("select count(*) from detail").toInt(), 6);
    EXPECT_TRUE(window.isVisible());

    emit window.controls().initialise->Click();
    // mid(1) drops the prompt of the first click; what is left shows one question and the closing
    // message, with no second question.
    EXPECT_EQ(rec.texts().mid(1), QStringList({admin::serverInitialiseQuestion(name), "初始化完毕！请重新运行程序。"}));
    // The message asks for a restart, so the deployment is opened anew before its tables are read.
    dep.reopen();
    EXPECT_EQ(dep.shared().scalar("select count(*) from detail").toInt(), 0);
    const data::Rows users = dep.shared().query("select 识别代码, 名称 from company");
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.rows[0][0].toString(), "888888");
    EXPECT_EQ(dep.db().scalar("select count(*) from 打印数据").toInt(), 0);
}
