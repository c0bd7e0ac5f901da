/*
 * Checks what a deployment may do on the PostgreSQL server when it logs in with a role of its own,
 * compared with the tables' owner and the administrator. Deployments come from TempDeployment or
 * from the real bexil-setup tool; the program's own functions then log in, print, settle and save
 * users through them. A second connection with the administrator's settings, or psql with the
 * deployment's own credentials, looks at the same detail, company and login_failures tables from
 * outside. Prompts raised through ui::prompts() go to the RecordingPrompts that each case creates
 * before it does anything else.
 */
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "admin/initialise.h"
#include "admin/users.h"
#include "core/login.h"
#include "core/password_hash.h"
#include "data/server_connection.h"
#include "imports/user_import.h"
#include "imports/workbook_import.h"
#include "labels/label_templates.h"
#include "labels/print_log.h"
#include "labels/print_run.h"
#include "setup_tool.h"
#include "support/fake_label_printer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"
#include "support/test_server.h"
#include "ui/prompts.h"

using namespace bexil;
using Login = test::TempDeployment::ServerLogin;

namespace {

const QString kFormat3 = QStringLiteral("标签3-79*59");

// Prints one label at the deployment: a confirmed print log row.
void printLabel(core::AppContext& ctx, const QString& item)
{
    ctx.database().execute("update 公司信息 set cuuser = '100001'");
    test::FakeLabelPrinter printer;
    // The printer numbers its next job one higher, so the confirmed row carries 作业号 501, which the
    // cases look for.
    printer.lastJobId = 500;
    labels::LabelTemplates templates;
    // The log row goes to shared(), the tables on the server; database() is the deployment's own
    // file, which holds cuuser.
    labels::LabelRun run{ctx.shared(), ctx.database(), ctx.iniPath(), templates, printer, ui::prompts()};
    labels::PrintCurrentLabel(run,
                              {2, kFormat3, kFormat3, {{item, "品名", "", "", "", "", "9.9", "", "", "", ""}, "1"}});
}

struct PsqlRun {
    bool ok = false;
    QString output;
};

// psql as anyone at the deployment's account could run it: its server URL and pgpass file.
PsqlRun psqlAs(const core::Paths& paths, const QString& sql)
{
    const core::DeploymentSettings settings = core::readDeploymentSettings(paths);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // libpq reads the password from this file, so it appears neither in the arguments nor at a
    // prompt.
    env.insert("PGPASSFILE", settings.server.passFile);
    p.setProcessEnvironment(env);
    // Error text arrives in the same output, so a failed expectation can show why psql refused.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // -X keeps a personal psqlrc out of the run. A statement the server refuses ends with a
    // non-zero exit code, while one that merely finds no row ends with 0; ok reports that
    // difference.
    p.start("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", settings.server.url, "-c", sql});
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromUtf8(p.readAll())};
}

// What the shared tables hold, as the administrator reads them.
QString sharedState(data::Database& admin)
{
    // Each value is followed by a bar and each row by a line break, so one wrong password for
    // 888888 reads "888888|1|". NULL is spelled out to keep it apart from an empty text, and the
    // fixed order of rows lets two states be compared as strings.
    QString out;
    for (const char* sql : {"select id, 识别代码, 标签格式, 打印数量, 作业号, 部署, 登录 from detail order by id",
                            "select code, failures from login_failures order by code",
                            "select id, 识别代码, 名称, 密码 from company order by id"})
        for (const data::Values& row : admin.query(sql).rows) {
            for (const QVariant& v : row)
                out += (v.isNull() ? QStringLiteral("NULL") : v.toString()) + '|';
            out += '\n';
        }
    return out;
}

QString roleOf(const core::Paths& paths) { return data::serverUrlUser(core::readDeploymentSettings(paths).server.url); }

}  // namespace

// Whoever has the workstation's account has its pgpass file: with psql, as the program's
// login role, the print log, the wrong-password counts and the passwords stay as they are.
TEST(ServerRoles, ThePrintLogThrottlingAndPasswordsStayAsTheyAreWhateverTheProgramRoleTries)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    const data::ServerSettings settings = server.newDatabase();
    test::TempDeployment storeA(settings, Login::OwnRole);
    test::TempDeployment storeB(settings, Login::OwnRole);
    // This connection uses the settings as the server handed them out, not a store's role, so it
    // sees the rows of both stores.
    data::Database admin = data::connectToServer(settings);
    const QString database = admin.scalar("select current_database()").toString();

    admin::SaveUser(storeA.shared(), "888888", "管理员", "secret");
    EXPECT_EQ(core::attemptLogin(storeA.context(), "888888", "guess").kind, core::LoginOutcome::WrongPassword);
    printLabel(storeA.context(), "A1");
    // B's row stays pending, so the log holds a confirmed row of A and an open row of another
    // login when the attempts begin.
    labels::logPendingPrint(storeB.shared(), "100002", kFormat3, 3);
    const QString before = sharedState(admin);
    ASSERT_TRUE(before.contains("|501|")) << before.toStdString();      // A's confirmed row
    ASSERT_TRUE(before.contains("888888|1|")) << before.toStdString();  // the wrong password counted

    // The first two statements are allowed as such but reach no row: A's own row is already
    // confirmed, and the pending one belongs to B's login. They end without error and change
    // nothing, while the others must fail outright.
    const struct {
        QString sql;
        bool refused;  // with an error; otherwise it finds no row it may change
    } attempts[] = {
        {"delete from detail", false},
        {"update detail set 作业号 = -作业号", false},
        {"update detail set 打印数量 = 0", true},
        {"update detail set 登录 = session_user", true},
        {"insert into detail (识别代码, 打印数量, 作业号, 登录) values ('x', 1, 1, 'other')", true},
        {"truncate detail", true},
        {"alter table detail disable row level security", true},
        {"drop table detail", true},
        {"delete from login_failures", true},
        {"update login_failures set failures = 0", true},
        {"update company set 密码 = null", true},
        {"select bexil_set_password(id, null) from company", true},
        {"select bexil_set_password(id, 'plain') from company", true},
        {"create function bexil_clear_login_failures(p_code integer) returns void language sql as 'select'", true},
        {"alter function bexil_set_password(bigint, text) security invoker", true},
        {"set role \"" + database + "_owner\"", true},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.sql.toStdString());
        const PsqlRun run = psqlAs(storeA.paths(), a.sql);
        EXPECT_EQ(run.ok, !a.refused) << run.output.toStdString();
        EXPECT_FALSE(run.output.contains("could not connect")) << run.output.toStdString();
    }
    // Exit codes alone would not show a change made by a statement that ended well, so the whole
    // state is compared after the last attempt.
    EXPECT_EQ(sharedState(admin).toStdString(), before.toStdString());

    // The roles: the owner holds the tables, each deployment is a member of the program role only.
    EXPECT_EQ(admin
                  .scalar("select count(*) from pg_tables where schemaname = current_schema() and tableowner = ?",
                          {database + "_owner"})
                  .toInt(),
              4);
    // The complete list of memberships is compared, so a role that also belonged to the owner role
    // would fail here; such a membership is what would let "set role" through.
    for (const core::Paths& paths : {storeA.paths(), storeB.paths()})
        EXPECT_EQ(admin
                      .query("select b.rolname from pg_auth_members m join pg_roles r on r.oid = m.member "
                             "join pg_roles b on b.oid = m.roleid where r.rolname = ?",
                             {roleOf(paths)})
                      .rows,
                  QList<data::Values>{{database + "_program"}});
}

// Through its role the program still logs in (counting and clearing wrong passwords, storing
// a clear-text password as a hash), changes passwords, prints and settles its own rows.
TEST(ServerRoles, TheProgramLogsInChangesPasswordsAndSettlesThroughItsRole)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    const data::ServerSettings settings = server.newDatabase();
    test::TempDeployment store(settings, Login::OwnRole);
    data::Database admin = data::connectToServer(settings);
    core::AppContext& ctx = store.context();

    // A password an existing database holds in clear is stored as a hash at its login.
    admin.execute("insert into company (识别代码, 名称, 密码) values ('100001', '张三', 'clear')");
    // The wrong attempts come before the right one, because an accepted login clears the count: 2
    // after this loop, no row at all after the login below.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(core::attemptLogin(ctx, "100001", "wrong").kind, core::LoginOutcome::WrongPassword);
    EXPECT_EQ(admin.scalar("select failures from login_failures where code = '100001'").toInt(), 2);
    EXPECT_EQ(core::attemptLogin(ctx, "100001", "clear").kind, core::LoginOutcome::Accepted);
    EXPECT_EQ(admin.scalar("select count(*) from login_failures").toInt(), 0);
    EXPECT_TRUE(core::isPasswordHash(admin.scalar("select 密码 from company where 识别代码 = '100001'").toString()));

    EXPECT_EQ(admin::ChangePassword(store.shared(), "100001", "888888", "new1"), admin::PasswordChangeResult::Changed);
    EXPECT_EQ(admin::ChangePassword(store.shared(), "888888", "888888", "adm"), admin::PasswordChangeResult::Changed);
    EXPECT_EQ(admin::SaveUser(store.shared(), "100002", "李四", "pw2"), admin::SaveUserResult::Saved);
    // An empty password leaves the stored one as it is: the name changes, and "pw2" must still log
    // in below.
    EXPECT_EQ(admin::SaveUser(store.shared(), "100002", "李四四", ""), admin::SaveUserResult::Saved);
    for (const auto& [code, password] : {std::pair{"100001", "new1"}, {"888888", "adm"}, {"100002", "pw2"}})
        EXPECT_EQ(core::attemptLogin(ctx, code, password).kind, core::LoginOutcome::Accepted) << code;
    EXPECT_EQ(admin::DeleteUsers(store.shared(), {"100002"}), 1);
    // Counted just before the import, so the comparison after it shows that the workbook added
    // users.
    const int users = admin.scalar("select count(*) from company").toInt();
    const imports::ImportOutcome imported = imports::ImportWorkbookFile(
        test::fixturePath("users.xlsx"), imports::usersImporter("888888"), store.shared(), {});
    EXPECT_TRUE(imported.error.isEmpty()) << imported.error.toStdString();
    EXPECT_GT(admin.scalar("select count(*) from company").toInt(), users);

    // Its own pending row is settled; a confirm that finds its row gone stores it again.
    labels::logPendingPrint(store.shared(), "100001", kFormat3, 2);
    test::FakeLabelPrinter spooler;
    // With an empty history the spooler knows of no job, so settling takes the pending row for a
    // print that never went out and removes it.
    spooler.history = QList<printers::SpoolerJob>{};
    EXPECT_EQ(labels::settlePendingPrints(store.shared(), spooler).removedRows, 1);
    const labels::PendingPrint pending = labels::logPendingPrint(store.shared(), "100001", kFormat3, 4);
    // The row disappears between the pending print and its confirmation, so confirming has nothing
    // to update and must insert.
    admin.execute("delete from detail where id = ?", {pending.row});
    EXPECT_EQ(labels::confirmPrint(store.shared(), pending, 88, rec), 1);
    // The row stored again must carry the job number, the quantity of the pending print and the
    // deployment's own login.
    EXPECT_EQ(admin
                  .scalar("select count(*) from detail where 作业号 = 88 and 打印数量 = 4 and 登录 = ?",
                          {roleOf(store.paths())})
                  .toInt(),
              1);
}

// A deployment made by an older release logs in as the tables' owner. It keeps working beside
// one that bexil-setup secure-server gave a login role of its own, which takes over its
// pending rows.
TEST(ServerRoles, SecureServerGivesAnOlderDeploymentItsOwnRoleAndTheOthersKeepWorking)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    // The older releases' owner: a user that owns the database and may create roles.
    const data::ServerSettings superuser = server.newDatabase();
    const QString database = superuser.url.section('/', 3).section('?', 0, 0);
    const QString owner = database + "_legacy";
    {
        data::Database admin = data::connectToServer(superuser);
        // The right to create roles is needed later, when secure-server makes X's login role with
        // this user's password. The database changes hands before a deployment connects, so the
        // tables are created under this owner.
        admin.execute("create role " + owner + " login createrole password 'old-owner'");
        admin.execute("alter database " + database + " owner to " + owner);
    }
    data::ServerSettings older = superuser;
    older.url = data::serverUrlWithUser(superuser.url, owner);
    older.passFile = server.passFileWith("old-owner");
    test::TempDeployment storeX(older);
    // Both deployments start out with the same owner login; only X is converted, and Y keeps its
    // settings.
    test::TempDeployment storeY(older);
    // X's row left pending by an older release: it names only its workstation.
    storeX.shared().execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量, 作业号, 工作站) "
                            "values ('100001', ?, ?, '10:00:00', 2, -4242, 'PC1')",
                            {kFormat3, QDate::currentDate().toString(Qt::ISODate)});

    const test::SetupRun secured =
        test::setup({"secure-server", "--folder", storeX.folder(), "--password-file", older.passFile});
    ASSERT_EQ(secured.exitCode, 0) << secured.err.toStdString();
    // The tool has rewritten the settings in the folder, so they are read again: the former login
    // is now recorded as the administrator, and the program's login is a new role.
    const core::DeploymentSettings now = core::readDeploymentSettings(storeX.paths());
    EXPECT_EQ(now.serverAdministrator, owner);
    EXPECT_NE(roleOf(storeX.paths()), owner);
    QFile pgpass(now.server.passFile);
    ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
    // The old owner's password must not stay in the file the program now logs in with, or the new
    // role would protect nothing.
    EXPECT_FALSE(pgpass.readAll().contains("old-owner"));

    // storeX still holds a session opened as the owner, so the case goes on with a new start that
    // uses the new role.
    core::AppContext x = test::started(storeX.folder());
    test::FakeLabelPrinter spooler;
    // The title carries 4242, the pending row's -4242 without its sign, and the time is five
    // seconds after the row's 10:00:00. Settling replaces the -4242 with the spooler's job number
    // 61.
    spooler.history = QList<printers::SpoolerJob>{
        {"q", 61, "标签 #4242", QDateTime(QDate::currentDate(), QTime(10, 0, 5)), true, true}};
    labels::settlePendingPrints(x.shared(), spooler);
    EXPECT_EQ(x.shared().scalar("select 作业号 from detail").toInt(), 61);
    EXPECT_FALSE(psqlAs(storeX.paths(), "delete from login_failures").ok);

    // Y still logs in as the owner: it counts wrong passwords, prints and may initialise.
    storeY.reopen();
    EXPECT_EQ(core::attemptLogin(storeY.context(), "100009", "x").kind, core::LoginOutcome::UnknownCode);
    // The code is not in company here, hence UnknownCode, but the attempt is counted all the same.
    EXPECT_EQ(core::attemptLogin(storeY.context(), "888888", "x").kind, core::LoginOutcome::UnknownCode);
    EXPECT_EQ(storeY.shared().scalar("select failures from login_failures where code = '888888'").toInt(), 1);
    printLabel(storeY.context(), "Y1");
    EXPECT_EQ(storeY.shared().scalar("select count(*) from detail where 作业号 = 501").toInt(), 1);
    // No value means that initialisation may go ahead; for X's new role a refusal text comes back.
    EXPECT_EQ(admin::initialiseRefusal(storeY.context()), std::nullopt);
    EXPECT_NE(admin::initialiseRefusal(x), std::nullopt);
}

// Initialisation empties every store's print log: a login role may not, the administrator
// does it with bexil-setup reset-server.
TEST(ServerRoles, InitialisationOfAServerWithRolesIsTheAdministratorsThroughTheSetUpTool)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    const data::ServerSettings settings = server.newDatabase();
    QTemporaryDir folder;
    const QByteArray password = server.password().toUtf8() + '\n';
    // Standard input answers two questions in order: first the administrator's password for the
    // program, then the server's password.
    const test::SetupRun made = test::setup(
        {"init", "--admin-code", "888888", "--folder", folder.path(), "--server", settings.url}, "1234\n" + password);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    {
        // The block closes the program's databases before the tool works on the same folder.
        core::AppContext ctx = test::started(folder.path());
        admin::SaveUser(ctx.shared(), "100001", "张三", "pw1");
        printLabel(ctx, "A1");
        ctx.database().execute("insert into 打印数据 (货号, 打印数量) values ('A2', 1)");
        // The refusal has to come before anything is emptied: the log, the users and the
        // deployment's own 打印数据 each keep their one row.
        const std::optional<QString> refused = admin::InitialiseSystem(ctx);
        ASSERT_TRUE(refused.has_value());
        // The text names the exact command with this folder, so the user can pass it on to the
        // administrator.
        EXPECT_TRUE(refused->contains("bexil-setup reset-server --folder " + folder.path())) << refused->toStdString();
        EXPECT_EQ(ctx.shared().scalar("select count(*) from detail").toInt(), 1);
        EXPECT_EQ(ctx.shared().scalar("select count(*) from company").toInt(), 1);
        EXPECT_EQ(ctx.database().scalar("select count(*) from 打印数据").toInt(), 1);
    }

    // A wrong server password ends the tool with exit code 1; the next call differs only in the
    // password.
    const test::SetupRun wrong = test::setup({"reset-server", "--folder", folder.path()}, "not-it\n");
    EXPECT_EQ(wrong.exitCode, 1);
    const test::SetupRun reset = test::setup({"reset-server", "--folder", folder.path()}, password);
    ASSERT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_TRUE(reset.out.contains("初始化完毕")) << reset.out.toStdString();
    core::AppContext ctx = test::started(folder.path());
    EXPECT_EQ(ctx.shared().scalar("select count(*) from detail").toInt(), 0);
    // The tool empties the deployment's own file as well as the tables on the server.
    EXPECT_EQ(ctx.database().scalar("select count(*) from 打印数据").toInt(), 0);
    const data::Rows users = ctx.shared().query("select 识别代码, 名称 from company");
    EXPECT_EQ(users.rows, (QList<data::Values>{{"888888", "管理员"}}));
    // The password given to init still works after the reset, although 100001 is gone and 888888
    // is the only user left.
    EXPECT_EQ(core::attemptLogin(ctx, "888888", "1234").kind, core::LoginOutcome::Accepted);
}
