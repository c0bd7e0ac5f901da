/*
 * Checks how FillDetailTmp copies the rows of a period from detail to detailtmp. Each test opens
 * its own temporary deployment, logs some rows, runs the fill and then reads detailtmp, or the
 * views ttprn and ttprn1 that depend on it. A fill replaces what the last one left, so one test
 * can run several periods in a row.
 */
#include <gtest/gtest.h>

#include "stats/detail_tmp.h"
#include "stats_fixture.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

// Repeated dates are kept, so comparing the list also checks the number of rows copied.
QStringList periodDates(data::Database& db)
{
    QStringList out;
    for (const data::Values& r : db.query("select 打印日期 from detailtmp order by 打印日期, 打印时间").rows)
        out << r.value(0).toString();
    return out;
}

}  // namespace

TEST(FillDetailTmp, HoldsExactlyThePeriodBothEndsIncluded)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addJuneLog(db);

    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));
    EXPECT_EQ(periodDates(db), QStringList({"2014-06-01", "2014-06-10", "2014-06-15", "2014-06-30"}));
    // Every column is copied.
    const data::Rows r = db.query("select * from detailtmp where 打印日期 = '2014-06-15'");
    // The query with limit 0 returns no rows but still names the columns, so the comparison
    // follows the detail table when it changes.
    EXPECT_EQ(r.columns, db.query("select * from detail limit 0").columns);
    EXPECT_EQ(r.value(0, "识别代码").toString(), "100001");
    EXPECT_EQ(r.value(0, "标签格式").toString(), "标签2-47*110");
    EXPECT_EQ(r.value(0, "打印时间").toString(), "10:00:00");
    EXPECT_EQ(r.value(0, "打印数量").toInt(), 3);

    // The next period replaces the last one; one day is a period too.
    stats::FillDetailTmp(db, QDate(2014, 6, 30), QDate(2014, 6, 30));
    EXPECT_EQ(periodDates(db), QStringList({"2014-06-30"}));
    stats::FillDetailTmp(db, QDate(2014, 8, 1), QDate(2014, 8, 31));
    EXPECT_TRUE(periodDates(db).isEmpty());
    // Start after end: an empty period.
    stats::FillDetailTmp(db, QDate(2014, 6, 30), QDate(2014, 6, 1));
    EXPECT_TRUE(periodDates(db).isEmpty());
}

TEST(FillDetailTmp, CreatesAMissingTableAndKeepsTheViewsWorking)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addJuneLog(db);
    db.execute("drop table detailtmp");

    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));
    // The views outlive the dropped table and work again only if the fill recreates it under the
    // same name with the columns they use.
    EXPECT_EQ(db.scalar("select count(*) from ttprn").toInt(), 4);
    EXPECT_EQ(db.scalar("select count(*) from ttprn1").toInt(), 4);
    // The detail itself is untouched.
    EXPECT_EQ(db.scalar("select count(*) from detail").toInt(), 6);
}

// Rows whose job the spooler has not confirmed yet are not counted; rows logged before
// job ids were kept are.
TEST(FillDetailTmp, CopiesConfirmedRowsOnly)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    const QString insert =
        "insert into detail (识别代码, 打印日期, 打印数量, 作业号) values ('100001', '2014-06-02', ?, ?)";
    db.execute(insert, {1, QVariant()});
    db.execute(insert, {2, 17});
    // A negative job number marks a row as not confirmed. The quantities 1, 2 and 4 make the sum
    // tell which rows were taken: 3 means the first two, 7 would mean all.
    db.execute(insert, {4, -123456});
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));
    EXPECT_EQ(db.query("select 打印数量, 作业号 from detailtmp order by id").rows,
              (QList<data::Values>{{1, QVariant()}, {2, 17}}));
    EXPECT_EQ(db.scalar("select sum(打印数量) from ttprn1").toInt(), 3);
}
