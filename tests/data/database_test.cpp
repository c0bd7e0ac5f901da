/*
 * Tests the encrypted database layer on a real file made by TempDeployment: error texts, opening
 * with a key, the schema and its upgrade, bound values, table clearing and transactions. Most
 * checks go through the fixture's connection, dep.db(). Database::open and ClearTable are given
 * the path and key and open the file themselves. Failures are expected as DatabaseError, whose
 * description is the text meant for the user.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "data/clear_table.h"
#include "data/database.h"
#include "data/schema.h"
#include "support/temp_deployment.h"

using namespace bexil;
using data::Database;
using data::DatabaseError;

namespace {

// A hash of the full contents, so that even one changed byte shows.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// limit 0 fetches no rows but still yields the column names, so it works on empty tables too. The
// quotes make the table name an identifier.
QStringList columnsOf(Database& db, const QString& table)
{
    return db.query("select * from \"" + table + "\" limit 0").columns;
}

}  // namespace

TEST(Database, FailuresReachTheUserInChineseWithTheEnginesReasonInBrackets)
{
    test::TempDeployment dep;
    QTemporaryDir dir;
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* expected;
    };
    const Case cases[] = {
        {"no such table", [&] { dep.db().query("select * from nosuchtable"); },
         "数据库操作失败（no such table: nosuchtable）"},
        {"read only",
         [&] {
             // Stays in force for this connection, so a later case that writes through dep.db()
             // would fail for this reason instead of its own. The next case does not use that
             // connection.
             dep.db().execute("pragma query_only = 1");
             dep.db().execute("delete from company");
         },
         "数据库是只读的，无法保存数据（attempt to write a readonly database）"},
        {"missing folder", [&] { Database::create(dir.filePath("no/such/folder.db"), "k"); },
         "无法打开数据库文件（unable to open database file）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.run();
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.expected));
        }
    }
}

TEST(Database, OpensOnlyWithItsKeyAndLeavesBadFilesUntouched)
{
    test::TempDeployment dep;
    const QString path = dep.paths().databasePath();
    const QString key = dep.context().settings.databasePassword;
    dep.context().db.reset();

    // Shows that the key is right, so that the failure below can only be due to the other
    // password.
    EXPECT_NO_THROW(Database::open(path, key));
    const QByteArray before = fileHash(path);
    try {
        Database::open(path, "another password!");
        FAIL() << "a wrong key must not open";
    } catch (const DatabaseError& e) {
        EXPECT_NE(e.code(), 0);
        EXPECT_FALSE(e.description().isEmpty());
    }
    // A failed attempt must not have written to the file.
    EXPECT_EQ(fileHash(path), before);

    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.db"), text = dir.filePath("text.db");
    // The temporary object creates the file and closes it at the end of the statement, leaving 0
    // bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile t(text);
    t.open(QIODevice::WriteOnly);
    t.write(QByteArray(4096, 'x'));
    t.close();
    for (const QString& bad : {dir.filePath("missing.db"), empty, text})
        EXPECT_THROW(Database::open(bad, key), DatabaseError) << bad.toStdString();
    // SQLite can create a missing file on opening, which here would hide a wrong path behind an
    // empty database.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.db")));
    // SQLite itself accepts a 0-byte file as a new database. Here it must be refused and must not
    // be filled.
    EXPECT_EQ(QFile(empty).size(), 0);
}

TEST(Database, FileIsUnreadableWithoutTheKey)
{
    test::TempDeployment dep;
    QFile f(dep.paths().databasePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file begins with these words.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    // Goes on after the 16 bytes read above. In an unencrypted file the table's name would stand
    // readable in the stored schema.
    EXPECT_FALSE(f.readAll().contains(QString::fromUtf8("打印数据").toUtf8()));

    QProcess plain;
    // Needs the sqlcipher program on the path. No key is given, so it must fail to recognise the
    // file as a database.
    plain.start("sqlcipher", {dep.paths().databasePath(), "select count(*) from sqlite_master;"});
    ASSERT_TRUE(plain.waitForFinished(10000));
    EXPECT_NE(plain.exitCode(), 0);
    EXPECT_TRUE(plain.readAllStandardError().contains("not a database"));
}

TEST(Schema, ColumnsStandInTheirPositions)
{
    test::TempDeployment dep;
    Database& db = dep.db();
    EXPECT_EQ(columnsOf(db, "company"), (QStringList{"id", "识别代码", "名称", "密码"}));
    EXPECT_EQ(columnsOf(db, "打印数据"),
              (QStringList{"编号", "货号", "品名", "类", "种", "品", "产地", "规格", "单位", "材质", "零售价",
                           "降价原因", "打印数量"}));
    // Both log tables must have the same columns in the same order.
    const QStringList log{"id", "识别代码", "标签格式", "打印日期", "打印时间", "打印数量", "作业号", "部署", "运行"};
    EXPECT_EQ(columnsOf(db, "detail"), log);
    EXPECT_EQ(columnsOf(db, "detailtmp"), log);
    EXPECT_EQ(columnsOf(db, "rptset"), (QStringList{"id", "格式", "字段", "左", "上", "字号", "宽度"}));
    EXPECT_EQ(columnsOf(db, "ttprn1"),
              (QStringList{"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量"}));
    // A fresh deployment already holds one row here.
    EXPECT_EQ(db.scalar("select count(*) from 公司信息").toInt(), 1);

    db.execute("insert into rptset (格式, 字段, 左) values (?, ?, ?)", {"f", "货号", 1});
    // Format and field together must be unique: the second insert differs only in 左 (2 instead of
    // 1) and is refused.
    EXPECT_THROW(db.execute("insert into rptset (格式, 字段, 左) values (?, ?, ?)", {"f", "货号", 2}), DatabaseError);
}

// A print log made before job ids and owners were kept gets the columns last, once; its
// rows keep their values and no job id (they count as printed) and no owner.
TEST(Schema, UpgradeAddsTheJobAndOwnerColumnsLastToAnOlderPrintLog)
{
    test::TempDeployment dep;
    Database& db = dep.db();
    // The first six columns of the present log, without the three that the upgrade adds.
    const QString oldColumns = "(id integer primary key autoincrement, 识别代码 text, 标签格式 text, "
                               "打印日期 text, 打印时间 text, 打印数量 numeric)";
    for (const QString table : {"detail", "detailtmp"}) {
        db.execute("drop table " + table);
        db.execute("create table " + table + ' ' + oldColumns);
        db.execute("insert into " + table + " (识别代码, 打印日期, 打印数量) values ('100001', '2014-06-01', 3)");
    }
    data::upgradeSchema(db);
    // The second run must find nothing to do; adding a column twice would be an error.
    data::upgradeSchema(db);
    for (const QString table : {"detail", "detailtmp"}) {
        // The old columns take positions 0 to 5, so mid(6) leaves just the added ones.
        EXPECT_EQ(columnsOf(db, table).mid(6), (QStringList{"作业号", "部署", "运行"}));
        EXPECT_EQ(db.query("select 识别代码, 打印数量, 作业号, 部署, 运行 from " + table).rows,
                  (QList<data::Values>{{"100001", 3, QVariant(), QVariant(), QVariant()}}));
    }
    // A database whose detailtmp is gone (the first report makes it again).
    db.execute("drop table detailtmp");
    EXPECT_NO_THROW(data::upgradeSchema(db));
}

TEST(Schema, QuantityTakesNumbersAndPriceKeepsItsText)
{
    test::TempDeployment dep;
    Database& db = dep.db();
    const QString insert = "insert into 打印数据 (货号, 零售价, 打印数量) values (?, ?, ?)";
    // Each of these would be stored as text in an ordinary SQLite numeric column, so the refusal
    // has to come from the schema.
    for (const QVariant& bad : {QVariant("abc"), QVariant(""), QVariant("3件")})
        EXPECT_THROW(db.execute(insert, {"A1", "1", bad}), DatabaseError) << bad.toString().toStdString();
    // The quantity is given as text and becomes the number 3, while the price keeps its trailing
    // zero, and in the next row its blanks.
    db.execute(insert, {"A1", "12.50", "3"});
    db.execute(insert, {"A2", " 8.05 ", 2.5});
    const data::Rows rows = db.query("select 零售价, 打印数量 from 打印数据 order by 编号");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.rows[0][0].toString(), "12.50");
    EXPECT_EQ(rows.rows[0][1].toLongLong(), 3);
    EXPECT_EQ(rows.rows[1][0].toString(), " 8.05 ");
    EXPECT_DOUBLE_EQ(rows.rows[1][1].toDouble(), 2.5);
}

TEST(Database, ValuesWithQuotesAndSqlAreJustValues)
{
    test::TempDeployment dep;
    Database& db = dep.db();
    // Pasted into the statement, the first would break its quoting, the second would match every
    // row and the third tries to end the statement and drop the table.
    const QStringList codes{"o'brien", "' or '1'='1", "\"; drop table company; --"};
    for (const QString& c : codes)
        db.execute("insert into company (识别代码, 名称) values (?, ?)", {c, c});
    for (const QString& c : codes) {
        const data::Rows r = db.query("select 名称 from company where 识别代码 = ?", {c});
        ASSERT_EQ(r.size(), 1) << c.toStdString();
        EXPECT_EQ(r.rows[0][0].toString(), c);
    }
    // One row for each code, and the table is still there.
    EXPECT_EQ(db.scalar("select count(*) from company").toInt(), 3);
}

TEST(ClearTable, EmptiesFullAndEmptyTablesThroughItsOwnConnection)
{
    test::TempDeployment dep;
    const QString path = dep.paths().databasePath(), key = dep.context().settings.databasePassword;
    for (int i = 0; i < 3; ++i)
        dep.db().execute("insert into detail (识别代码, 打印数量) values (?, ?)", {"1", i});
    // Runs while dep.db() is open on the same file, and that connection must then see the emptied
    // table.
    data::ClearTable(path, key, "detail");
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 0);
    // Nothing left to delete is not an error.
    EXPECT_NO_THROW(data::ClearTable(path, key, "detail"));
    EXPECT_EQ(dep.db().scalar("select count(*) from 公司信息").toInt(), 1);
    EXPECT_THROW(data::ClearTable(path, key, "no_such_table"), DatabaseError);
    EXPECT_THROW(data::ClearTable(path, "wrong key", "detail"), DatabaseError);
}

TEST(Database, TransactionRollsBackWhenNotCommitted)
{
    test::TempDeployment dep;
    {
        // Covers what is run through dep.db() until the block ends. The destructor then rolls
        // back, as no commit was made.
        data::Transaction t(dep.db());
        dep.db().execute("insert into detail (识别代码) values ('x')");
    }
    EXPECT_EQ(dep.db().scalar("select count(*) from detail").toInt(), 0);
}
