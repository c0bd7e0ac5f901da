/*
 * Writes users and print log rows straight into the database with bound parameters, for the
 * statistics tests to count. addJuneLog builds the shared data set from the two smaller helpers,
 * and the expected totals of those tests depend on its exact rows.
 */
#include "stats_fixture.h"

namespace bexil::test {

void addLogRow(data::Database& db, const QString& user, const QString& format, const QString& date, const QString& time,
               double quantity)
{
    db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) values (?, ?, ?, ?, ?)",
               {user, format, date, time, quantity});
}

void addUser(data::Database& db, const QString& code, const QString& name)
{
    db.execute("insert into company (识别代码, 名称, 密码) values (?, ?, '')", {code, name});
}

void addJuneLog(data::Database& db)
{
    addUser(db, "100001", "张三");
    addUser(db, "100002", "李四");
    // One second before June; the last row is the first second of July. A quantity of 100 would
    // stand out in any total.
    addLogRow(db, "100001", "标签1-45*109", "2014-05-31", "23:59:59", 100);
    addLogRow(db, "100001", "标签1-45*109", "2014-06-01", "08:00:00", 5);
    addLogRow(db, "100002", "标签3-79*59", "2014-06-10", "09:30:00", 7);
    addLogRow(db, "100001", "标签2-47*110", "2014-06-15", "10:00:00", 3);
    addLogRow(db, "100001", "标签1-45*109", "2014-06-30", "18:00:00", 2);
    addLogRow(db, "100002", "标签3-79*59", "2014-07-01", "00:00:00", 100);
}

}  // namespace bexil::test
