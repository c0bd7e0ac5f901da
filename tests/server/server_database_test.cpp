#include <QDate>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

#include "admin/users.h"
#include "core/login.h"
#include "data/schema.h"
#include "data/server_connection.h"
#include "imports/user_import.h"
#include "imports/workbook_import.h"
#include "stats/detail_tmp.h"
#include "stats/export_queries.h"
#include "stats/period_report.h"
#include "stats/period_rows.h"
#include "stats/print_groups.h"
#include "stats/stats_fixture.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"
#include "support/test_server.h"

using namespace bexil;
using data::Database;
using data::DatabaseError;

namespace {

// What the report shows: groups, totals and lines, as text; each group's lines read in
// two ranges, as two pages read them.
QString reportText(const QList<stats::PrintGroup>& groups, const report::RowSource& rows)
{
    QString out;
    for (int i = 0; i < groups.size(); ++i) {
        const stats::PrintGroup& g = groups[i];
        out += g.code.toString() + '=' + g.qty.toString() + ':';
        const qsizetype half = g.rows / 2;
        for (const report::Record& line : rows.read(i, 0, half) + rows.read(i, half, g.rows - half))
            out += line.value("标签格式").toString() + 'x' + line.value("打印数量").toString() + ' ';
        out += '\n';
    }
    return out;
}

// The same of detailtmp's period.
QString reportText(Database& db)
{
    const QList<stats::PrintGroup> groups = stats::readPrintGroups(db);
    QList<QVariant> codes;
    for (const stats::PrintGroup& g : groups)
        codes << g.code;
    return reportText(groups, stats::PeriodRows(db, codes));
}

// The same as the report command reads the period.
QString commandReportText(Database& db, const QDate& from, const QDate& to)
{
    const stats::PeriodReport read = stats::readPeriodReport(db, from, to);
    return reportText(read.groups, *read.rows);
}

QString rowsText(const data::Rows& rows, int columns)
{
    QString out = rows.columns.mid(0, columns).join('|') + '\n';
    for (const data::Values& row : rows.rows) {
        for (int c = 0; c < columns; ++c)
            out += row.value(c).toString() + '|';
        out += '\n';
    }
    return out;
}

// What the export command writes of a period: the summary, the detail's count and its rows.
QString commandExportText(Database& db, const QDate& from, const QDate& to)
{
    stats::ExportPeriod read = stats::openExportPeriod(db, from, to);
    QString out = rowsText(read.summary, 6) + QString::number(read.detailRows) + '\n';
    if (read.detail) {
        data::Rows detail{read.detail->columns(), {}};
        for (data::Values row; read.detail->next(row);)
            detail.rows.append(row);
        out += rowsText(detail, 6);
    }
    return out;
}

void addStoreDay(Database& db)
{
    test::addJuneLog(db);
    test::addUser(db, "O'Brien", "欧'布莱恩");
    test::addLogRow(db, "O'Brien", "标签4-'); drop table detail; --", "2014-06-15", "12:00:01", 2.5);
    test::addLogRow(db, "100003", "标签5", "2014-06-20", "23:59:59", 1);  // a user no longer in company
}

// Waits until the server no longer lists a session other than the caller's.
bool othersGone(Database& admin)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (admin
                .scalar("select count(*) from pg_stat_activity where datname = current_database() "
                        "and pid <> pg_backend_pid()")
                .toInt()
            == 0)
            return true;
        QThread::msleep(20);
    }
    return false;
}

}  // namespace

TEST(ServerDatabase, ReportAndExportGiveTheSameAnswersAsTheEncryptedFile)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::TempDeployment file;
    test::TempDeployment onServer(server.newDatabase("收银台-2"));
    ASSERT_TRUE(onServer.context().server);
    for (test::TempDeployment* dep : {&file, &onServer})
        addStoreDay(dep->shared());

    const struct {
        QDate from, to;
    } periods[] = {
        {{2014, 6, 1}, {2014, 6, 30}},
        {{2014, 6, 15}, {2014, 6, 15}},
        {{2014, 5, 31}, {2014, 7, 1}},
        {{2015, 1, 1}, {2015, 1, 31}},
    };
    for (const auto& p : periods) {
        SCOPED_TRACE(p.from.toString(Qt::ISODate).toStdString() + " " + p.to.toString(Qt::ISODate).toStdString());
        stats::FillDetailTmp(file.shared(), p.from, p.to);
        stats::FillDetailTmp(onServer.shared(), p.from, p.to);
        EXPECT_EQ(reportText(onServer.shared()), reportText(file.shared()));
        EXPECT_EQ(commandReportText(onServer.shared(), p.from, p.to), reportText(file.shared()));
        EXPECT_EQ(commandReportText(file.shared(), p.from, p.to), reportText(file.shared()));
        // The server's copy and sums took one snapshot; the session's next transactions do not.
        EXPECT_EQ(onServer.shared().scalar("show default_transaction_isolation").toString(), "read committed");
        stats::FillDetailTmp(file.shared(), p.from, p.to);
        EXPECT_EQ(rowsText(stats::readExportSummary(onServer.shared()), 6),
                  rowsText(stats::readExportSummary(file.shared()), 6));
        const data::Rows fileDetail = stats::readExportDetail(file.shared());
        const data::Rows serverDetail = stats::readExportDetail(onServer.shared());
        EXPECT_EQ(rowsText(serverDetail, 6), rowsText(fileDetail, 6));
        // The command's own reading: the file reads the log itself.
        const QString fileExport = rowsText(stats::readExportSummary(file.shared()), 6)
            + QString::number(fileDetail.size()) + '\n' + (fileDetail.isEmpty() ? QString() : rowsText(fileDetail, 6));
        EXPECT_EQ(commandExportText(file.shared(), p.from, p.to), fileExport);
        EXPECT_EQ(commandExportText(onServer.shared(), p.from, p.to), fileExport);
        // The server's detail names the workstation in a last column.
        ASSERT_EQ(serverDetail.columns.size(), 7);
        EXPECT_EQ(serverDetail.columns.last(), "工作站");
        for (const data::Values& row : serverDetail.rows)
            EXPECT_EQ(row.last().toString(), "收银台-2");
    }
    // The period copy stays private to the session: the server holds no such table.
    EXPECT_EQ(onServer.shared()
                  .scalar("select count(*) from information_schema.tables where table_schema = current_schema() "
                          "and table_name = 'detailtmp'")
                  .toInt(),
              0);
}

TEST(ServerDatabase, ValuesAreBoundAndARefusedStatementTakesBackOnlyItself)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::TempDeployment dep(server.newDatabase());
    Database& db = dep.shared();

    // A question mark inside quotes is text, not a parameter.
    const data::Rows marks = db.query("select '?' as mark, ? as value, \"名称\" from company where 识别代码 = ?",
                                      {QStringLiteral("'); drop table company; --"), "none"});
    EXPECT_EQ(marks.columns, (QStringList{"mark", "value", "名称"}));
    EXPECT_TRUE(marks.isEmpty());

    db.execute("insert into company (识别代码, 名称) values (?, ?)", {"O'Brien", "欧'布莱恩"});
    EXPECT_EQ(db.lastInsertId(), db.scalar("select id from company where 识别代码 = ?", {"O'Brien"}).toLongLong());
    // Whole quantities come back as integers, as from the file.
    data::PreparedStatement insert = db.prepare("insert into detail (识别代码, 打印数量, 打印日期) values (?, ?, ?)");
    insert.run({"O'Brien", 120, "2014-06-01"});
    insert.run({"O'Brien", 2.5, QVariant()});
    const data::Rows rows = db.query("select 打印数量, 打印日期 from detail order by id");
    EXPECT_EQ(rows.rows[0][0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows.rows[0][1].toString(), "2014-06-01");
    EXPECT_EQ(rows.rows[1][0].toDouble(), 2.5);
    EXPECT_TRUE(rows.rows[1][1].isNull());
    db.execute("delete from detail");
    // Layout boxes keep what was typed, as in the file.
    db.execute("insert into rptset (格式, 字段, 左) values ('标签1', '货号', ?)", {"12mm"});
    EXPECT_EQ(db.scalar("select 左 from rptset").toString(), "12mm");

    data::Transaction t(db);
    db.execute("insert into company (识别代码, 名称) values ('100001', '张三')");
    for (const QVariant& bad :
         {QVariant("五"), QVariant(QStringLiteral("NaN")), QVariant(QStringLiteral("Infinity"))}) {
        SCOPED_TRACE(bad.toString().toStdString());
        EXPECT_THROW(db.execute("insert into detail (识别代码, 打印数量) values ('100001', ?)", {bad}), DatabaseError);
    }
    EXPECT_THROW(db.execute("insert into detail (识别代码, 打印日期) values ('100001', '2014-02-30')"), DatabaseError);
    t.commit();
    EXPECT_EQ(db.scalar("select count(*) from company").toInt(), 2);
    EXPECT_EQ(db.scalar("select count(*) from detail").toInt(), 0);
}

// A long result comes in batches from a cursor the server holds; other statements run
// between the rows, and the cursor is gone once its reader is.
// A code with a NUL (as Excel escapes one in a workbook) must not reach the users table: the
// server would cut it to the administrator's code, with no password. Nothing is cut on
// either back end; such text is refused on import, in the users panel and when it is bound.
TEST(ServerDatabase, TextWithANulIsRefusedAndMakesNoPasswordlessAdministrator)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::RecordingPrompts rec;
    test::TempDeployment file;
    test::TempDeployment onServer(server.newDatabase());
    const auto noWait = [](int) {};
    const QString nul = QString("888888") + QChar(0) + "x";
    for (test::TempDeployment* dep : {&file, &onServer}) {
        SCOPED_TRACE(dep->context().server ? "server" : "file");
        Database& db = dep->shared();
        const imports::ImportOutcome outcome = imports::ImportWorkbookFile(test::fixturePath("users_nul_code.xlsx"),
                                                                           imports::usersImporter("888888"), db, {});
        EXPECT_TRUE(outcome.error.contains("控制字符")) << outcome.error.toStdString();
        EXPECT_EQ(db.scalar("select count(*) from company").toInt(), 0);
        EXPECT_NE(core::attemptLogin(dep->context(), "888888", "wrong", noWait).kind, core::LoginOutcome::Accepted);
        EXPECT_EQ(core::attemptLogin(dep->context(), "888888", "1234", noWait).kind, core::LoginOutcome::Accepted);

        for (const auto& [code, name, password] :
             {std::tuple{nul, QString("甲"), QString()}, std::tuple{QString("1001"), QString("张\n三"), QString()},
              std::tuple{QString("1001"), QString("张三"), QString("pw\x01")}})
            EXPECT_EQ(admin::SaveUser(db, code, name, password), admin::SaveUserResult::ControlCharacter);
        EXPECT_EQ(admin::ChangePassword(db, "888888", "888888", QString("a") + QChar(0)),
                  admin::PasswordChangeResult::ControlCharacter);
        EXPECT_EQ(db.scalar("select count(*) from company").toInt(), 0);
    }
    // Bound text reaches the server whole, or is refused saying why; never cut.
    Database& db = onServer.shared();
    EXPECT_EQ(db.scalar("select length(?)", {QString("a'b;\\c")}).toInt(), 6);
    try {
        db.execute("insert into company (识别代码, 名称) values (?, 'x')", {nul});
        ADD_FAILURE() << "stored";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.description().contains("空字符")) << e.description().toStdString();
    }
    EXPECT_EQ(db.scalar("select count(*) from company").toInt(), 0);
}

TEST(ServerDatabase, ACursorReadsEveryRowInOrderBesideOtherStatements)
{
    BEXIL_NEED_TEST_SERVER(server);
    test::TempDeployment dep(server.newDatabase());
    Database& db = dep.shared();
    db.execute("insert into detail (识别代码, 打印数量, 打印日期) "
               "select 'U' || i, i, date '2014-01-01' + i % 365 from generate_series(1, 12001) i");
    {
        data::QueryCursor cursor =
            db.openCursor("select 识别代码, 打印数量 from detail where 打印数量 > ? order by id", {1});
        EXPECT_EQ(cursor.columns(), (QStringList{"识别代码", "打印数量"}));
        data::Values row;
        int expected = 2;
        while (cursor.next(row)) {
            ASSERT_EQ(row.value(1).toLongLong(), expected) << expected;
            EXPECT_EQ(row.value(0).toString(), QString("U%1").arg(expected));
            if (expected % 5000 == 0)
                db.execute("update company set 名称 = 名称");
            ++expected;
        }
        EXPECT_EQ(expected, 12002);
        EXPECT_FALSE(cursor.next(row));
        EXPECT_EQ(db.scalar("select count(*) from pg_cursors where name like 'bexil_cursor%'").toInt(), 1);
    }
    EXPECT_EQ(db.scalar("select count(*) from pg_cursors where name like 'bexil_cursor%'").toInt(), 0);
}

TEST(ServerDatabase, ASessionEndedByTheServerIsMadeAgainOnce)
{
    BEXIL_NEED_TEST_SERVER(server);
    const data::ServerSettings settings = server.newDatabase();
    test::TempDeployment dep(settings);
    Database& db = dep.shared();
    data::PreparedStatement insert = db.prepare("insert into company (识别代码, 名称) values (?, ?)");
    insert.run({"100001", "张三"});

    Database admin = data::connectToServer(settings);
    admin.execute("select pg_terminate_backend(pid) from pg_stat_activity where datname = current_database() "
                  "and pid <> pg_backend_pid()");
    ASSERT_TRUE(othersGone(admin));

    // The prepared statement is prepared again in the new session, whose rows name the workstation.
    EXPECT_NO_THROW(insert.run({"100002", "李四"}));
    EXPECT_EQ(db.scalar("select count(*) from company").toInt(), 2);
    test::addLogRow(db, "100002", "标签1", "2014-06-01", "08:00:00", 1);
    EXPECT_EQ(admin.scalar("select 工作站 from detail").toString(), "PC1");
}

TEST(ServerDatabase, ConnectionsThatCannotBeMadeNameTheServerAndTheCause)
{
    BEXIL_NEED_TEST_SERVER(server);
    const data::ServerSettings good = server.newDatabase();
    const struct {
        const char* what;
        data::ServerSettings settings;
        const char* cause;
    } cases[] = {
        {"wrong password", {good.url, {}, server.passFileWith("wrong"), "PC1"}, "用户名或密码不对"},
        {"no password", {good.url, {}, "/nonexistent/bexil.pgpass", "PC1"}, "服务器要求密码"},
        {"no TLS over the network", {server.tcpUrl("postgres"), {}, good.passFile, "PC1"}, "不接受加密连接"},
        {"password in the URL", {"postgresql://bexil:secret@127.0.0.1/bexil", {}, {}, "PC1"}, "不能写密码"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            data::connectToServer(c.settings);
            ADD_FAILURE() << "connected";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.code(), data::kServerUnreachable);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.cause))) << e.description().toStdString();
            if (!QString(c.what).contains("URL"))
                EXPECT_TRUE(e.description().contains(data::serverDisplayName(c.settings)))
                    << e.description().toStdString();
            EXPECT_FALSE(e.description().contains("secret"));
        }
    }
}

TEST(ServerDatabase, NetworkConnectionsAreEncryptedAndTheCertificateCheckedWithTheCaFile)
{
    if (!qEnvironmentVariableIsSet("BEXIL_TEST_SERVER_INFO"))
        GTEST_SKIP() << "BEXIL_TEST_SERVER_INFO is not set: the database server cases do not run";
    const std::unique_ptr<test::TestServer> cluster = test::TestServer::startPrivate(true);
    ASSERT_TRUE(cluster->ok()) << cluster->error().toStdString();
    const data::ServerSettings local = cluster->newDatabase();
    const QString name = local.url.section('/', 3).section('?', 0, 0);
    const data::ServerSettings network{cluster->tcpUrl(name), {}, local.passFile, "PC1"};
    for (const QString& ca : {QString(), cluster->caFile()}) {
        SCOPED_TRACE(ca.toStdString());
        data::ServerSettings s = network;
        s.caFile = ca;
        Database db = data::connectToServer(s);
        EXPECT_EQ(db.scalar("select ssl from pg_stat_ssl where pid = pg_backend_pid()").toInt(), 1);
    }
    // A certificate the CA file does not vouch for is refused.
    data::ServerSettings wrongCa = network;
    wrongCa.caFile = cluster->certificateFile();
    try {
        data::connectToServer(wrongCa);
        ADD_FAILURE() << "connected with an unchecked certificate";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.description().contains("无法用 CA 文件")) << e.description().toStdString();
    }
}
