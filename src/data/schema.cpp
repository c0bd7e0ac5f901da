#include "data/schema.h"

#include "data/database.h"
#include "data/label_record.h"

namespace bexil::data {

namespace {
// The print log and its date-range copy share their columns. 作业号 is the spooler's job id
// once the job is accepted; below zero while the row is pending (minus the token in the
// job's title); null in rows logged before job ids were kept, which count as accepted.
const char* const kLogColumns =
    "(id integer primary key autoincrement, 识别代码 text, 标签格式 text, "
    "打印日期 text, 打印时间 text, 打印数量 numeric, 作业号 integer)";

// Adds the job id column to a print log table made before it existed.
void addJobColumn(Database& db, const QString& table)
{
    for (const Values& column : db.query("pragma table_info(" + table + ")").rows)
        if (column.value(1).toString() == QStringLiteral("作业号"))
            return;
    db.execute("alter table " + table + " add column 作业号 integer");
}

// The columns of 打印数据 after its key, with their types.
QString recordColumnsSql()
{
    QStringList columns;
    for (const RecordField& f : kRecordFields)
        columns << f.name.toString() + (f.kind == FieldKind::Number ? " numeric" : " text");
    return columns.join(", ");
}

// Wrong passwords in a row per user code (trimmed), kept across runs.
const char* const kLoginFailuresSql =
    "create table if not exists login_failures (code text primary key, failures integer not null)";
}  // namespace

QString detailTmpColumnsSql() { return QStringLiteral("create table detailtmp ") + kLogColumns; }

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
    db.execute(QStringLiteral("create table detail ") + kLogColumns);
    db.execute(detailTmpColumnsSql());
    db.execute("create table rptset (id integer primary key autoincrement, 格式 text, 字段 text, "
               "左 numeric, 上 numeric, 字号 numeric, 宽度 numeric)");
    db.execute("create unique index rptset_format_field on rptset (格式, 字段)");
    db.execute("create view ttprn as select 识别代码, 标签格式, 打印数量, 打印日期, 打印时间 from detailtmp");
    db.execute("create view ttprn1 as select t.识别代码 as 识别代码, c.名称 as 名称, t.打印日期 as 打印日期, "
               "t.打印时间 as 打印时间, t.标签格式 as 标签格式, t.打印数量 as 打印数量 "
               "from detailtmp t left join company c on c.识别代码 = t.识别代码");
    db.execute(kLoginFailuresSql);
    t.commit();
}

void upgradeSchema(Database& db)
{
    Transaction t(db);
    db.execute(kLoginFailuresSql);
    addJobColumn(db, QStringLiteral("detail"));
    if (db.scalar("select count(*) from sqlite_master where type = 'table' and name = 'detailtmp'").toInt() > 0)
        addJobColumn(db, QStringLiteral("detailtmp"));
    t.commit();
}

}  // namespace bexil::data
