/*
 * Checks the two ways the period's print log is summed up: in groups per user for the printed
 * report, and as summary and detail rows for the export. Most tests log rows and run FillDetailTmp
 * first, because both are read from the copied period and not from the log itself. Two tests feed
 * groupPrintLog from a literal select instead, which gives them full control over row order and
 * value types.
 */
#include <gtest/gtest.h>

#include "stats/detail_tmp.h"
#include "stats/export_queries.h"
#include "stats/print_groups.h"
#include "stats_fixture.h"
#include "support/temp_deployment.h"

using namespace bexil;

TEST(PrintGroups, OneGroupPerUserWithTotalsAndLines)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addJuneLog(db);
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));

    const QList<stats::PrintGroup> groups = stats::readPrintGroups(db);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].code, "100001");
    // The total is the sum of the group's three lines: 5 + 3 + 2.
    EXPECT_EQ(groups[0].qty.toLongLong(), 10);
    ASSERT_EQ(groups[0].lines.size(), 3);
    EXPECT_EQ(groups[0].lines[0].format, "标签1-45*109");
    EXPECT_EQ(groups[0].lines[0].quantity.toInt(), 5);
    EXPECT_EQ(groups[0].lines[1].format, "标签2-47*110");
    EXPECT_EQ(groups[0].lines[2].quantity.toInt(), 2);
    EXPECT_EQ(groups[1].code, "100002");
    EXPECT_EQ(groups[1].qty.toLongLong(), 7);
    ASSERT_EQ(groups[1].lines.size(), 1);
    EXPECT_EQ(groups[1].lines[0].format, "标签3-79*59");
}

TEST(PrintGroups, GroupsInterleavedRowsAndSumsFractionsAndNulls)
{
    test::TempDeployment dep;
    // User b's rows are split by one of user a, so grouping may not rely on sorted input.
    const QString rows = "select 'b' as 识别代码, 'f1' as 标签格式, 1 as 打印数量 union all select 'a', 'f2', 2.5 "
                         "union all select 'b', 'f3', null union all select 'b', 'f1', 4";
    data::QueryCursor cursor = dep.db().openCursor(rows);
    const auto groups = stats::groupPrintLog(cursor);
    ASSERT_EQ(groups.size(), 2);
    // Groups come in the order in which their codes first appear, hence b before a.
    EXPECT_EQ(groups[0].code, "b");
    // The row without a quantity stays as a line although it adds nothing to the total.
    EXPECT_EQ(groups[0].lines.size(), 3);
    // The type is checked as well as the value: 1 + 4 stays a whole number, and only a fraction,
    // as in the other group, makes the total a double.
    EXPECT_EQ(groups[0].qty.typeId(), QMetaType::LongLong);
    EXPECT_EQ(groups[0].qty.toLongLong(), 5);
    EXPECT_DOUBLE_EQ(groups[1].qty.toDouble(), 2.5);
    data::QueryCursor none = dep.db().openCursor("select * from (" + rows + ") where 0");
    EXPECT_TRUE(stats::groupPrintLog(none).isEmpty());
}

TEST(PrintGroups, RepeatedLinesAreKeptOnceAndEveryRowReadsBackAsLogged)
{
    test::TempDeployment dep;
    data::QueryCursor cursor = dep.db().openCursor(
        "select 'a' as 识别代码, 'f1' as 标签格式, 1 as 打印数量 union all select 'a', 'f2', 1 "
        "union all select 'a', 'f1', 1 union all select 'a', 'f1', 1.0 union all select 'a', 'f1', null "
        "union all select 'a', 'f1', null union all select 'a', 'f1', 1.5");
    const auto groups = stats::groupPrintLog(cursor);
    ASSERT_EQ(groups.size(), 1);
    // The lines act as a list of seven rows but store only the different ones, so size() and
    // distinct().size() differ.
    const stats::PrintLines& lines = groups[0].lines;
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.distinct().size(), 5);  // 1 and 1.0 differ in type, the two nulls are one
    QStringList read;
    // The type name is part of each entry, because 1 and 1.0 both print as "1". A null has neither
    // a type name nor a text, which leaves "f1::".
    for (qsizetype i = 0; i < lines.size(); ++i)
        read << lines[i].format + ':' + lines[i].quantity.typeName() + ':' + lines[i].quantity.toString();
    EXPECT_EQ(read,
              QStringList({"f1:qlonglong:1", "f2:qlonglong:1", "f1:qlonglong:1", "f1:double:1",
                           "f1::", "f1::", "f1:double:1.5"}));
}

TEST(ExportQueries, SummaryPerUserAndDetailWithNames)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addJuneLog(db);
    // A user deleted after printing still counts, without a name.
    test::addLogRow(db, "100009", "标签4-60*45", "2014-06-20", "12:00:00", 4);
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));

    const data::Rows summary = stats::readExportSummary(db);
    EXPECT_EQ(summary.columns, QStringList({"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量合计"}));
    // One row for each code. 100009 has no user record, so it must be kept with a null name rather
    // than dropped by the join.
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary.value(0, "识别代码").toString(), "100001");
    EXPECT_EQ(summary.value(0, "名称").toString(), "张三");
    // The summary has the date, time and format columns only to match the detail's layout; they
    // are empty.
    EXPECT_EQ(summary.value(0, "打印日期").toString(), "");
    EXPECT_EQ(summary.value(0, "打印数量合计").toInt(), 10);
    EXPECT_EQ(summary.value(1, "打印数量合计").toInt(), 7);
    EXPECT_TRUE(summary.value(2, "名称").isNull());
    EXPECT_EQ(summary.value(2, "打印数量合计").toInt(), 4);

    const data::Rows detail = stats::readExportDetail(db);
    EXPECT_EQ(detail.columns, QStringList({"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量"}));
    // Four rows of the June log lie in the period, and the row added above is the fifth.
    EXPECT_EQ(detail.size(), 5);
}

// As grouping every row of ttprn1 (a row for each name of its code) by code and name.
TEST(ExportQueries, SummaryOfACodeNamedTwiceAndOfRowsWithoutCode)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addUser(db, "200001", "甲");
    test::addUser(db, "200001", "甲");
    // The code now has three user rows but two different names.
    test::addUser(db, "200001", "乙");
    test::addLogRow(db, "200001", "标签1-45*109", "2014-06-02", "09:00:00", 1);
    test::addLogRow(db, "200001", "标签1-45*109", "2014-06-03", "09:00:00", 2.5);
    db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
               "values (null, '标签2-47*110', '2014-06-04', '10:00:00', 4)");
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));

    const data::Rows summary = stats::readExportSummary(db);
    ASSERT_EQ(summary.size(), 3);
    // The row without a code forms a group of its own, and null sorts before any code.
    EXPECT_TRUE(summary.value(0, "识别代码").isNull());
    EXPECT_TRUE(summary.value(0, "名称").isNull());
    EXPECT_EQ(summary.value(0, "打印数量合计"), QVariant(qint64(4)));
    EXPECT_EQ(summary.value(1, "名称").toString(), "乙");
    // The name 乙 occurs once, so its total is 1 + 2.5 = 3.5.
    EXPECT_EQ(summary.value(1, "打印数量合计"), QVariant(3.5));
    EXPECT_EQ(summary.value(2, "名称").toString(), "甲");
    // The name 甲 occurs twice, so each log row counts twice: 2 × 3.5 = 7. Joining the users after
    // summing must still give this figure.
    EXPECT_EQ(summary.value(2, "打印数量合计"), QVariant(7.0));
    // Two log rows times three user rows, plus the one without a code: 2 × 3 + 1 = 7.
    EXPECT_EQ(stats::readExportDetail(db).size(), 7);
}
