#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "admin/users.h"
#include "core/app_context.h"
#include "core/ini_file.h"
#include "core/login.h"
#include "data/server_connection.h"
#include "labels/label_templates.h"
#include "labels/print_log.h"
#include "labels/print_run.h"
#include "setup_tool.h"
#include "stats/detail_tmp.h"
#include "stats/export_queries.h"
#include "stats/print_groups.h"
#include "stats/stats_fixture.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_server.h"
#include "ui/prompts.h"

using namespace bexil;

namespace {

const QString kFormat3 = QStringLiteral("标签3-79*59");

using test::setup;
using test::SetupRun;
using test::started;

void printLabel(core::AppContext& ctx, const QString& user, const QString& item, const QString& quantity)
{
    ctx.database().execute("update 公司信息 set cuuser = ?", {user});
    test::FakeLabelPrinter printer;
    labels::LabelTemplates templates;
    labels::LabelRun run{ctx.shared(), ctx.database(), ctx.iniPath(), templates, printer, ui::prompts()};
    labels::PrintCurrentLabel(
        run, {2, kFormat3, kFormat3, {{item, "品名", "", "", "", "", "9.9", "", "", "", ""}, quantity}});
}

// Holds each print between its pending row and its job: `meanwhile` runs there, as another
// program would while this one is about to send the job.
class HeldPrinter : public test::FakeLabelPrinter {
public:
    printers::PrintJobResult printLabels(const QList<labels::LabelCopies>& labels, const QString& title) override
    {
        if (meanwhile)
            meanwhile();
        return FakeLabelPrinter::printLabels(labels, title);
    }
    std::function<void()> meanwhile;
};

// Prints one label at the deployment with the printer.
void printHeld(core::AppContext& ctx, HeldPrinter& printer)
{
    ctx.database().execute("update 公司信息 set cuuser = '100001'");
    labels::LabelTemplates templates;
    labels::LabelRun run{ctx.shared(), ctx.database(), ctx.iniPath(), templates, printer, ui::prompts()};
    labels::PrintCurrentLabel(run,
                              {2, kFormat3, kFormat3, {{"A1", "品名", "", "", "", "", "9.9", "", "", "", ""}, "2"}});
}

// Settles the print log as a start of the program does, with a spooler that has never seen a job.
int settleWithEmptySpooler(data::Database& db)
{
    test::FakeLabelPrinter spooler;
    spooler.history = QList<printers::SpoolerJob>{};
    return labels::settlePendingPrints(db, spooler).removedRows;
}

// Qt on Unix reports the owner's rights and the current user's rights as separate flags, so a file
// with mode 0600 owned by this user shows all four. The comparison is exact: a single group or
// other bit makes it fail.
bool privateToOwner(const QString& path)
{
    return QFile::permissions(path)
        == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

}  // namespace

TEST(SharedDeployments, TwoWorkstationsOnOneServerSeeEachOthersUsersAndPrintLog)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    const QString url = server.newDatabase().url;
    QTemporaryDir a, b;
    // The server's password comes on standard input after the bootstrap password.
    const QByteArray input = "1234\n" + server.password().toUtf8() + "\n";
    const SetupRun first = setup(
        {"init", "--admin-code", "888888", "--folder", a.path(), "--server", url, "--workstation", "门店A"}, input);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("新建了本系统的表")) << first.out.toStdString();
    const SetupRun second = setup({"init", "--admin-code", "888888", "--folder", b.path(), "--server", url}, input);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains("加入了已有的表")) << second.out.toStdString();

    // Each deployment logs in with a login role of its own; the settings name the server,
    // never a password, and the administrator's password is kept nowhere; both files stay
    // the owner's.
    QStringList roles;
    for (const QString& folder : {a.path(), b.path()}) {
        const core::Paths paths{folder};
        EXPECT_TRUE(privateToOwner(paths.deploymentPath()));
        EXPECT_TRUE(privateToOwner(paths.serverPassFilePath()));
        const QByteArray settings = core::iniFileContent(paths.deploymentPath());
        EXPECT_FALSE(settings.contains(server.password().toUtf8()));
        const QString recorded = core::iniValue(settings, "Deployment", "Server");
        const QString role = data::serverUrlUser(recorded);
        roles << role;
        EXPECT_EQ(recorded, data::serverUrlWithUser(url, role));
        EXPECT_EQ(core::iniValue(settings, "Deployment", "ServerAdministrator"), "bexil");
        // The password is for this server, port, database and role alone.
        QFile pgpass(paths.serverPassFilePath());
        ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(pgpass.readAll());
        const QString database = url.section('/', 3).section('?', 0, 0);
        EXPECT_TRUE(line.startsWith(
            QString("%1:%2:%3:%4:")
                .arg(QString(server.url("x").section("host=", 1).section('&', 0, 0)).replace("%2F", "/"),
                     server.url("x").section("port=", 1), database, role)))
            << line.toStdString();
        EXPECT_FALSE(line.contains(server.password())) << line.toStdString();
    }
    EXPECT_NE(roles[0], roles[1]);
    EXPECT_FALSE(roles.contains("bexil"));

    core::AppContext storeA = started(a.path());
    core::AppContext storeB = started(b.path());
    ASSERT_TRUE(storeA.server && storeB.server);
    EXPECT_EQ(storeB.settings.server.workstation, core::defaultWorkstation());
    // A user saved at A logs in at B; the layouts seeded by A serve B.
    admin::SaveUser(storeA.shared(), "100001", "张三", "pw1");
    EXPECT_EQ(core::attemptLogin(storeB, "100001", "pw1").kind, core::LoginOutcome::Accepted);
    EXPECT_EQ(storeB.database().scalar("select cuuser from 公司信息").toString(), "100001");
    EXPECT_EQ(storeA.database().scalar("select cuuser from 公司信息").toString(), "");
    EXPECT_GT(storeB.shared().scalar("select count(*) from rptset where 格式 = ?", {kFormat3}).toInt(), 0);

    printLabel(storeA, "100001", "A1", "2");
    printLabel(storeB, "100002", "B1", "3");
    printLabel(storeA, "100002", "A2", "1");

    // Either store's report and export cover both.
    const QDate today = QDate::currentDate();
    stats::FillDetailTmp(storeB.shared(), today, today);
    const QList<stats::PrintGroup> groups = stats::readPrintGroups(storeB.shared());
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].code, "100001");
    EXPECT_EQ(groups[0].qty.toInt(), 2);
    EXPECT_EQ(groups[1].qty.toInt(), 4);
    const data::Rows summary = stats::readExportSummary(storeB.shared());
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary.rows[0][1].toString(), "张三");
    const data::Rows detail = stats::readExportDetail(storeB.shared());
    QStringList stations;
    for (const data::Values& row : detail.rows)
        stations << row.value(detail.columns.indexOf("工作站")).toString();
    EXPECT_EQ(stations, QStringList({"门店A", core::defaultWorkstation(), "门店A"}));
    // Nothing of it went into the encrypted files.
    EXPECT_EQ(storeA.database().scalar("select count(*) from detail").toInt(), 0);
    EXPECT_EQ(storeA.database().scalar("select count(*) from company").toInt(), 0);
}

// A row left pending by one workstation is its own to settle: the other's spooler has never
// heard of its job.
TEST(SharedDeployments, EachWorkstationSettlesOnlyItsOwnPendingRows)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    using Login = test::TempDeployment::ServerLogin;
    for (const Login login : {Login::TablesOwner, Login::OwnRole}) {
        SCOPED_TRACE(login == Login::OwnRole ? "own login roles" : "the tables' owner");
        data::ServerSettings settings = server.newDatabase(QStringLiteral("门店A"));
        test::TempDeployment storeA(settings, login);
        settings.workstation = QStringLiteral("门店B");
        test::TempDeployment storeB(settings, login);
        labels::logPendingPrint(storeA.shared(), "100001", kFormat3, 2);

        test::FakeLabelPrinter spoolerB;
        spoolerB.history = QList<printers::SpoolerJob>{};
        EXPECT_EQ(labels::settlePendingPrints(storeB.shared(), spoolerB).removedRows, 0);
        EXPECT_EQ(storeB.shared().scalar("select count(*) from detail").toInt(), 1);

        test::FakeLabelPrinter spoolerA;
        spoolerA.history = QList<printers::SpoolerJob>{};
        EXPECT_EQ(labels::settlePendingPrints(storeA.shared(), spoolerA).removedRows, 1);
        EXPECT_EQ(storeB.shared().scalar("select count(*) from detail").toInt(), 0);
    }
}

// Two deployments with one workstation name (two program folders on one PC, cloned PCs): what
// the others do while the first holds a row whose job is about to go out never costs the row.
TEST(SharedDeployments, ARowWhoseRunMayStillSendItsJobIsKept)
{
    BEXIL_NEED_TEST_SERVER(server);
    const data::ServerSettings settings = server.newDatabase(QStringLiteral("收银台"));
    test::TempDeployment storeA(settings);
    test::TempDeployment storeB(settings);
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        bool told;  // the row was stored again, and the user told
    } cases[] = {
        {"the other deployment starts", [&] { EXPECT_EQ(settleWithEmptySpooler(storeB.shared()), 0); }, false},
        {"a second run of the same deployment starts",
         [&] {
             core::AppContext again = started(storeA.folder());
             EXPECT_EQ(settleWithEmptySpooler(again.shared()), 0);
         },
         false},
        {"an older release takes the row away",
         [&] { storeB.shared().execute("delete from detail where 工作站 = '收银台' and 作业号 < 0"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeA.shared().execute("delete from detail");
        test::RecordingPrompts rec;
        HeldPrinter printer;
        printer.lastJobId = 70;
        printer.meanwhile = c.meanwhile;
        printHeld(storeA.context(), printer);
        EXPECT_EQ(storeA.shared().scalar("select count(*) from detail").toInt(), 1);
        EXPECT_EQ(storeA.shared().scalar("select count(*) from detail where 作业号 = 71 and 打印数量 = 2").toInt(), 1);
        EXPECT_EQ(rec.count("打印A1完毕! 共2张"), 1) << rec.texts().join('\n').toStdString();
        const QString told = rec.texts().filter("重新写入").value(0);
        EXPECT_EQ(!told.isEmpty(), c.told) << rec.texts().join('\n').toStdString();
        EXPECT_EQ(told.contains("71"), c.told);
    }

    // A run that ended between its row and its job leaves the row to its own deployment.
    storeA.shared().execute("delete from detail");
    {
        core::AppContext ended = started(storeA.folder());
        labels::logPendingPrint(ended.shared(), "100001", kFormat3, 3);
    }
    EXPECT_EQ(settleWithEmptySpooler(storeB.shared()), 0);
    core::AppContext next = started(storeA.folder());
    // The server ends the closed session a moment after the client has let it go.
    QElapsedTimer waited;
    waited.start();
    int removed = 0;
    while ((removed = settleWithEmptySpooler(next.shared())) == 0 && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(next.shared().scalar("select count(*) from detail").toInt(), 0);
}

TEST(SharedDeployments, MoveToServerCopiesUsersLogAndLayoutsOnceAndSaysHowMany)
{
    BEXIL_NEED_TEST_SERVER(server);
    const data::ServerSettings target = server.newDatabase();
    QTemporaryDir store;
    ASSERT_EQ(setup({"init", "--admin-code", "888888", "--folder", store.path()}, "1234\n").exitCode, 0);
    int layouts = 0;
    {
        core::AppContext ctx = started(store.path());
        test::addJuneLog(ctx.database());
        admin::SaveUser(ctx.database(), "O'Brien", "欧'布莱恩", "pw");
        ctx.database().execute("update rptset set 左 = 777 where 格式 = ? and 字段 = '货号'", {kFormat3});
        layouts = ctx.database().scalar("select count(*) from rptset").toInt();
    }

    // A pgpass file others can read is refused before anything moves.
    const QString exposed = server.passFileWith(server.password());
    QFile::setPermissions(exposed, QFile::permissions(exposed) | QFileDevice::ReadOther);
    const SetupRun refused =
        setup({"move-to-server", "--folder", store.path(), "--server", target.url, "--password-file", exposed});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("chmod 600")) << refused.err.toStdString();

    const SetupRun moved = setup({"move-to-server", "--folder", store.path(), "--server", target.url, "--password-file",
                                  target.passFile, "--workstation", "总店"});
    ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();
    const QString counts = QString("已把 %1 行").arg(3 + 6 + layouts);
    EXPECT_TRUE(moved.out.contains(counts)) << moved.out.toStdString();
    EXPECT_TRUE(moved.out.contains(QString("用户 3 行，打印记录 6 行，标签设置 %1 行").arg(layouts)))
        << moved.out.toStdString();

    core::AppContext ctx = started(store.path());
    ASSERT_TRUE(ctx.server);
    data::Database& db = ctx.shared();
    EXPECT_EQ(db.scalar("select 名称 from company where 识别代码 = ?", {"O'Brien"}).toString(), "欧'布莱恩");
    EXPECT_EQ(core::attemptLogin(ctx, "O'Brien", "pw").kind, core::LoginOutcome::Accepted);
    EXPECT_EQ(db.scalar("select 左 from rptset where 格式 = ? and 字段 = '货号'", {kFormat3}).toInt(), 777);
    EXPECT_EQ(db.scalar("select count(*) from detail where 工作站 = '总店'").toInt(), 6);
    // The deployment logs in with a role of its own, whose rows the copied ones are.
    const QString role = data::serverUrlUser(ctx.settings.server.url);
    EXPECT_NE(role, "bexil");
    EXPECT_EQ(db.scalar("select count(*) from detail where 登录 = ?", {role}).toInt(), 6);
    EXPECT_EQ(
        db.scalar("select sum(打印数量) from detail where 打印日期 between '2014-06-01' and '2014-06-30'").toInt(), 17);
    EXPECT_EQ(db.scalar("select 打印时间 from detail order by id limit 1").toString(), "23:59:59");

    // Moving twice would count the log twice: refused.
    const SetupRun again =
        setup({"move-to-server", "--folder", store.path(), "--server", target.url, "--password-file", target.passFile});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("已经使用数据库服务器")) << again.err.toStdString();
    EXPECT_EQ(db.scalar("select count(*) from detail").toInt(), 6);
}
