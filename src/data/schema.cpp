#include "data/schema.h"

#include "data/database.h"
#include "data/label_record.h"
#include "data/server_roles.h"

namespace bexil::data {

namespace {
// The columns of the print log after its key, in table order, with their types in the
// encrypted file and on the server. The server's text columns compare byte by byte, as
// the file does; its dates and times are real dates and times.
struct LogColumn {
    const char* name;
    const char* fileType;  // null: the server's rows only
    const char* serverType;
};
const LogColumn kLogColumns[] = {
    {"识别代码", "text", "text collate \"C\""},
    {"标签格式", "text", "text collate \"C\""},
    {"打印日期", "text", "date"},
    {"打印时间", "text", "time(0)"},
    // The numeric type refuses text; the check refuses its NaN and infinities.
    {"打印数量", "numeric", "numeric check (打印数量 > '-Infinity' and 打印数量 < 'Infinity')"},
    // The spooler's job id once the job is accepted; below zero while the row is pending
    // (minus the token in the job's title); null in rows logged before job ids were kept,
    // which count as accepted.
    {"作业号", "integer", "bigint"},
    // The workstation that printed the row, from the session of the program that stores it.
    {"工作站", nullptr, "text collate \"C\" not null default current_setting('bexil.workstation')"},
    // The owner of a pending row: the deployment whose spooler has its job, and the run that
    // stored it (held while that run is alive). Null in rows of older releases.
    {"部署", "text", "text collate \"C\""},
    {"运行", "integer", "bigint"},
    // The login role that stored the row: only its own pending rows may a program change
    // (see server_roles.h). Null in rows stored before the roles were made.
    {"登录", nullptr, "text collate \"C\""},
};

// "(id ..., 识别代码 text, ...)" of the print log in the encrypted file or on the server.
QString logTableColumns(bool server)
{
    QStringList columns{server ? QStringLiteral("id bigserial primary key")
                               : QStringLiteral("id integer primary key autoincrement")};
    for (const LogColumn& c : kLogColumns)
        if (server || c.fileType)
            columns << QString::fromUtf8(c.name) + ' ' + QString::fromUtf8(server ? c.serverType : c.fileType);
    return '(' + columns.join(QStringLiteral(", ")) + ')';
}

// Adds to a print log table of the encrypted file the columns it was made without.
void addMissingLogColumns(Database& db, const QString& table)
{
    QStringList held;
    for (const Values& column : db.query("pragma table_info(" + table + ")").rows)
        held << column.value(1).toString();
    for (const LogColumn& c : kLogColumns)
        if (c.fileType && !held.contains(QString::fromUtf8(c.name)))
            db.execute("alter table " + table + " add column " + QString::fromUtf8(c.name) + ' '
                       + QString::fromUtf8(c.fileType));
}

// The columns of 打印数据 after its key, with their types.
QString recordColumnsSql()
{
    QStringList columns;
    for (const RecordField& f : kRecordFields)
        columns << f.name.toString() + (f.kind == FieldKind::Number ? " numeric" : " text");
    return columns.join(", ");
}

// The pending rows of the print log, looked up before every print: a small index of them
// alone, so that the lookup does not read the whole log.
const char* const kPendingIndexSql = "create index if not exists detail_pending on detail (id) where 作业号 < 0";

// Wrong passwords in a row per user code (trimmed), kept across runs.
const char* const kLoginFailuresSql =
    "create table if not exists login_failures (code text primary key, failures integer not null)";

// The tables the server holds for every workstation.
const QStringList kServerTables{QStringLiteral("company"), QStringLiteral("detail"), QStringLiteral("rptset"),
                                QStringLiteral("login_failures")};

// The statistics' views of detailtmp in the encrypted file, made with `create` ("create view", ...).
void createPeriodViews(Database& db, const QString& create)
{
    db.execute(create + " ttprn as select 识别代码, 标签格式, 打印数量, 打印日期, 打印时间 from detailtmp");
    db.execute(create + " ttprn1 as " + periodDetailSql(QStringLiteral("detailtmp")));
}

}  // namespace

QString periodDetailSql(const QString& rows)
{
    return QStringLiteral("select t.识别代码 as 识别代码, c.名称 as 名称, t.打印日期 as 打印日期, "
                          "t.打印时间 as 打印时间, t.标签格式 as 标签格式, t.打印数量 as 打印数量 "
                          "from %1 t left join company c on c.识别代码 = t.识别代码")
        .arg(rows);
}

QString detailTmpColumnsSql() { return QStringLiteral("create table detailtmp ") + logTableColumns(false); }

QStringList logColumnNames(const Database& db)
{
    QStringList names{QStringLiteral("id")};
    for (const LogColumn& c : kLogColumns)
        if (db.isServer() || c.fileType)
            names << QString::fromUtf8(c.name);
    return names;
}

void createSchema(Database& db)
{
    Transaction t(db);
    db.execute("create table company (id integer primary key autoincrement, "
               "识别代码 text, 名称 text, 密码 text)");
    db.execute("create table 公司信息 (id integer primary key autoincrement, cuuser text)");
    db.execute("insert into 公司信息 (cuuser) values (null)");
    // 打印数量 takes numbers only: a save with text in it must fail.
    db.execute("create table 打印数据 (编号 integer primary key autoincrement, " + recordColumnsSql() + ")");
    // A trigger sees the value after the column's conversion, a check constraint does not.
    for (const char* event : {"insert", "update"})
        db.execute(QStringLiteral("create trigger 打印数量_%1 before %1 on 打印数据 begin "
                                  "select raise(abort, '打印数量必须是数字') "
                                  "where typeof(new.打印数量) not in ('integer', 'real', 'null'); end")
                       .arg(QLatin1String(event)));
    db.execute(QStringLiteral("create table detail ") + logTableColumns(false));
    db.execute(detailTmpColumnsSql());
    db.execute("create table rptset (id integer primary key autoincrement, 格式 text, 字段 text, "
               "左 numeric, 上 numeric, 字号 numeric, 宽度 numeric)");
    db.execute("create unique index rptset_format_field on rptset (格式, 字段)");
    createPeriodViews(db, QStringLiteral("create view"));
    db.execute(kLoginFailuresSql);
    t.commit();
}

void upgradeSchema(Database& db)
{
    Transaction t(db);
    db.execute(kLoginFailuresSql);
    addMissingLogColumns(db, QStringLiteral("detail"));
    db.execute(kPendingIndexSql);
    if (db.scalar("select count(*) from sqlite_master where type = 'table' and name = 'detailtmp'").toInt() > 0)
        addMissingLogColumns(db, QStringLiteral("detailtmp"));
    t.commit();
}

void upgradeServerSchema(Database& server)
{
    // Only what is missing is changed: a role without the right to change tables joins a
    // database that is up to date.
    QStringList held;
    for (const Values& row : server
                                 .query("select column_name from information_schema.columns "
                                        "where table_schema = current_schema() and table_name = 'detail'")
                                 .rows)
        held << row.value(0).toString();
    for (const LogColumn& c : kLogColumns)
        if (!held.contains(QString::fromUtf8(c.name)))
            server.execute(QStringLiteral("alter table detail add column ") + QString::fromUtf8(c.name) + ' '
                           + QString::fromUtf8(c.serverType));
    if (server
            .scalar("select count(*) from pg_indexes where schemaname = current_schema() "
                    "and indexname = 'detail_pending'")
            .toInt()
        == 0)
        server.execute(kPendingIndexSql);
    ensureServerFunctions(server);
}

ServerSchema prepareServerSchema(Database& server)
{
    Transaction t(server);
    const Rows tables = server.query(QStringLiteral("select table_name from information_schema.tables "
                                                    "where table_schema = current_schema()"));
    QStringList names;
    for (const Values& row : tables.rows)
        names << row.value(0).toString();
    bool all = true;
    for (const QString& table : kServerTables)
        all = all && names.contains(table);
    if (all) {
        upgradeServerSchema(server);
        t.commit();
        return ServerSchema::Joined;
    }
    if (!names.isEmpty())
        throw DatabaseError(kSchemaMismatch,
                            QStringLiteral("服务器上的这个数据库不是空的，也不是本系统的数据库（已有的表: %1）。"
                                           "请为本系统建立一个空数据库。")
                                .arg(names.join(QStringLiteral(", "))));
    server.execute("create table company (id bigserial primary key, 识别代码 text collate \"C\", "
                   "名称 text collate \"C\", 密码 text)");
    server.execute("create index company_code on company (识别代码)");
    server.execute(QStringLiteral("create table detail ") + logTableColumns(true));
    server.execute("create index detail_date on detail (打印日期)");
    server.execute(kPendingIndexSql);
    // The panel stores its boxes as typed, which the file keeps as text when they hold no
    // plain number; every reader takes the leading number.
    server.execute("create table rptset (id bigserial primary key, 格式 text collate \"C\", 字段 text collate \"C\", "
                   "左 text, 上 text, 字号 text, 宽度 text)");
    server.execute("create unique index rptset_format_field on rptset (格式, 字段)");
    server.execute("create table login_failures (code text collate \"C\" primary key, failures integer not null)");
    ensureServerFunctions(server);
    t.commit();
    return ServerSchema::Created;
}

void ensureDetailTmp(Database& db)
{
    if (!db.isServer()) {
        const QVariant exists =
            db.scalar(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = 'detailtmp'"));
        if (exists.toInt() == 0)
            db.execute(detailTmpColumnsSql());
        // The period itself goes to a temporary copy of the same name in memory, which the
        // views of the same names see first: writing it into the file would encrypt every page.
        // No journal of it: a copy that failed half way is filled again by the next command,
        // and one would hold the last period a second time while the next is copied.
        db.execute(QStringLiteral("pragma temp.journal_mode = off"));
        db.execute(QStringLiteral("create temp table if not exists detailtmp ") + logTableColumns(false));
        createPeriodViews(db, QStringLiteral("create temp view if not exists"));
        return;
    }
    // The server's copy is private to the session, as the file's is to one workstation,
    // and lies beside the log, so that the statistics group it there.
    db.execute("create temporary table if not exists detailtmp (like detail)");
    db.execute("create or replace temporary view ttprn as select 识别代码, 标签格式, 打印数量, 打印日期, 打印时间 "
               "from detailtmp order by id");
    db.execute("create or replace temporary view ttprn1 as select t.识别代码 as 识别代码, c.名称 as 名称, "
               "t.打印日期 as 打印日期, t.打印时间 as 打印时间, t.标签格式 as 标签格式, t.打印数量 as 打印数量, "
               "t.工作站 as 工作站 from detailtmp t left join company c on c.识别代码 = t.识别代码 order by t.id");
}

}  // namespace bexil::data
