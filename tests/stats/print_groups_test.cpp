/*
 * Groups the period's print rows by code, reads them back by range and checks the summary and
 * detail that the export is made from. Most tests put rows into detail and have FillDetailTmp copy
 * June into detailtmp before anything is read, as the readers here take no dates themselves. One
 * test skips both tables and feeds groupPrintLog from a query of constants. A group is known by
 * its place in the list, and PeriodRows::read takes that place with a first row and a count.
 */
#include <gtest/gtest.h>

#include "stats/detail_tmp.h"
#include "stats/export_queries.h"
#include "stats/period_rows.h"
#include "stats/print_groups.h"
#include "stats_fixture.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

// The period rows of the groups' codes.
stats::PeriodRows periodRows(data::Database& db, const QList<stats::PrintGroup>& groups)
{
    // The order matters: the code at place i must be that of group i, or read(i, ...) would return
    // another group's rows.
    QList<QVariant> codes;
    for (const stats::PrintGroup& g : groups)
        codes << g.code;
    return stats::PeriodRows(db, codes);
}

// Rows as "format:type:quantity".
QStringList linesText(const QList<report::Record>& rows)
{
    // The type is part of the text so that a whole number and a fraction can be told apart. A null
    // quantity has neither type nor value and comes out as "f3::".
    QStringList out;
    for (const report::Record& r : rows)
        out << r.value("标签格式").toString() + ':' + r.value("打印数量").typeName() + ':'
                + r.value("打印数量").toString();
    return out;
}

}  // namespace

TEST(PrintGroups, OneGroupPerUserWithTotalsAndLines)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addJuneLog(db);
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));

    const QList<stats::PrintGroup> groups = stats::readPrintGroups(db);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].code, "100001");
    // The total covers the three rows read below: 5 and 2 are checked there, which leaves 3 for
    // the middle one.
    EXPECT_EQ(groups[0].qty.toLongLong(), 10);
    ASSERT_EQ(groups[0].rows, 3);
    const stats::PeriodRows rows = periodRows(db, groups);
    const QList<report::Record> lines = rows.read(0, 0, 3);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].value("标签格式"), "标签1-45*109");
    EXPECT_EQ(lines[0].value("打印数量").toInt(), 5);
    EXPECT_EQ(lines[1].value("标签格式"), "标签2-47*110");
    EXPECT_EQ(lines[2].value("打印数量").toInt(), 2);
    EXPECT_EQ(lines[2].value("识别代码"), "100001");
    EXPECT_EQ(groups[1].code, "100002");
    EXPECT_EQ(groups[1].qty.toLongLong(), 7);
    ASSERT_EQ(groups[1].rows, 1);
    EXPECT_EQ(rows.read(1, 0, 1).value(0).value("标签格式"), "标签3-79*59");
}

TEST(PrintGroups, GroupsInterleavedRowsAndSumsFractionsAndNulls)
{
    test::TempDeployment dep;
    const QString rows = "select 'b' as 识别代码, 'f1' as 标签格式, 1 as 打印数量 union all select 'a', 'f2', 2.5 "
                         "union all select 'b', 'f3', null union all select 'b', 'f1', 4 "
                         "union all select null, 'f4', 6 union all select '', 'f5', 7";
    data::QueryCursor cursor = dep.db().openCursor(rows);
    const auto groups = stats::groupPrintLog(cursor);
    // Groups come in the order their codes first appear, so b stands before a here, while
    // readPrintGroups gives them sorted by code.
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0].code, "b");
    // The null quantity of f3 counts as a row but adds nothing: 1 + 4 = 5 over three rows, and the
    // sum stays a whole number.
    EXPECT_EQ(groups[0].rows, 3);
    EXPECT_EQ(groups[0].qty.typeId(), QMetaType::LongLong);
    EXPECT_EQ(groups[0].qty.toLongLong(), 5);
    EXPECT_DOUBLE_EQ(groups[1].qty.toDouble(), 2.5);
    // Rows without a code are a group of their own, apart from an empty code.
    EXPECT_TRUE(groups[2].code.isNull());
    EXPECT_EQ(groups[2].qty.toLongLong(), 6);
    EXPECT_EQ(groups[3].code, "");
    EXPECT_FALSE(groups[3].code.isNull());
    // A cursor without rows gives an empty list, not one group with a zero total.
    data::QueryCursor none = dep.db().openCursor("select * from (" + rows + ") where 0");
    EXPECT_TRUE(stats::groupPrintLog(none).isEmpty());
}

// Read by range in any order, every row of a group comes back as logged and in log order,
// also those of the rows without a code.
TEST(PrintGroups, EveryRowReadsBackAsLoggedWhateverRangeIsRead)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    // The values mix whole numbers, a fraction and a null, and 1 comes twice, so a row that was
    // lost, swapped or converted would show in the text.
    const QList<QVariant> quantities{1, 2, 1, QVariant(), 1.5, 3, 4};
    for (int i = 0; i < quantities.size(); ++i) {
        // All rows share one date and time, so neither can settle the order of a group's rows.
        db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                   "values ('a', ?, '2014-06-02', '09:00:00', ?)",
                   {QString("f%1").arg(i), quantities[i]});
        // Between the rows of a, even i adds a row without a code and odd i one of b: for i from 0
        // to 6 that makes 4 and 3 rows.
        db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                   "values (?, 'x', '2014-06-02', '09:00:00', 1)",
                   {i % 2 ? QVariant("b") : QVariant()});
    }
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));
    const QList<stats::PrintGroup> groups = stats::readPrintGroups(db);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_TRUE(groups[0].code.isNull());
    EXPECT_EQ(groups[0].rows, 4);
    EXPECT_EQ(groups[1].code, "a");
    // 1 + 2 + 1 + 1.5 + 3 + 4 = 12.5; the null is left out, and the one fraction makes the total a
    // double.
    EXPECT_DOUBLE_EQ(groups[1].qty.toDouble(), 12.5);
    const QStringList all{"f0:qlonglong:1", "f1:qlonglong:2", "f2:qlonglong:1", "f3::",
                          "f4:double:1.5",  "f5:qlonglong:3", "f6:qlonglong:4"};
    // Asking for 10 rows of a group of 7 returns the 7 there are.
    EXPECT_EQ(linesText(periodRows(db, groups).read(1, 0, 10)), all);
    // A new object, so that its first read starts in the middle of the group with nothing read
    // before it. The later ranges then jump to the end, back to the start and on to the middle.
    const stats::PeriodRows rows = periodRows(db, groups);
    EXPECT_EQ(linesText(rows.read(1, 4, 2)), all.mid(4, 2));
    EXPECT_EQ(linesText(rows.read(1, 6, 5)), all.mid(6));
    EXPECT_EQ(linesText(rows.read(1, 0, 3)), all.mid(0, 3));
    EXPECT_EQ(linesText(rows.read(1, 3, 2)), all.mid(3, 2));
    // Rows count from 0, so 7 is just past the last row, 6, and the result is empty.
    EXPECT_TRUE(rows.read(1, 7, 1).isEmpty());
    // The group without a code has 4 rows; skipping the first leaves exactly the 3 asked for.
    EXPECT_EQ(rows.read(0, 1, 3).size(), 3);
    EXPECT_EQ(rows.read(2, 0, 9).size(), 3);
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
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary.value(0, "识别代码").toString(), "100001");
    EXPECT_EQ(summary.value(0, "名称").toString(), "张三");
    // A summary row adds up several prints, so the date column is kept but left empty.
    EXPECT_EQ(summary.value(0, "打印日期").toString(), "");
    EXPECT_EQ(summary.value(0, "打印数量合计").toInt(), 10);
    EXPECT_EQ(summary.value(1, "打印数量合计").toInt(), 7);
    EXPECT_TRUE(summary.value(2, "名称").isNull());
    EXPECT_EQ(summary.value(2, "打印数量合计").toInt(), 4);

    const data::Rows detail = stats::readExportDetail(db);
    EXPECT_EQ(detail.columns, QStringList({"识别代码", "名称", "打印日期", "打印时间", "标签格式", "打印数量"}));
    // Four June rows of the two users and the one added above; the row whose user has no name is
    // kept.
    EXPECT_EQ(detail.size(), 5);
}

// As grouping every row of ttprn1 (a row for each name of its code) by code and name.
TEST(ExportQueries, SummaryOfACodeNamedTwiceAndOfRowsWithoutCode)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    test::addUser(db, "200001", "甲");
    test::addUser(db, "200001", "甲");
    // The code now has three name rows, two of them alike, and each print row is paired with all
    // three.
    test::addUser(db, "200001", "乙");
    test::addLogRow(db, "200001", "标签1-45*109", "2014-06-02", "09:00:00", 1);
    test::addLogRow(db, "200001", "标签1-45*109", "2014-06-03", "09:00:00", 2.5);
    db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
               "values (null, '标签2-47*110', '2014-06-04', '10:00:00', 4)");
    stats::FillDetailTmp(db, QDate(2014, 6, 1), QDate(2014, 6, 30));

    const data::Rows summary = stats::readExportSummary(db);
    ASSERT_EQ(summary.size(), 3);
    EXPECT_TRUE(summary.value(0, "识别代码").isNull());
    EXPECT_TRUE(summary.value(0, "名称").isNull());
    EXPECT_EQ(summary.value(0, "打印数量合计"), QVariant(qint64(4)));
    EXPECT_EQ(summary.value(1, "名称").toString(), "乙");
    // 乙 occurs once, so its total is the plain 1 + 2.5 = 3.5.
    EXPECT_EQ(summary.value(1, "打印数量合计"), QVariant(3.5));
    EXPECT_EQ(summary.value(2, "名称").toString(), "甲");
    // 甲 occurs twice, so both prints count twice: 2 * 3.5 = 7.
    EXPECT_EQ(summary.value(2, "打印数量合计"), QVariant(7.0));
    // Two prints times three names make 6 rows, and the row without a code adds one.
    EXPECT_EQ(stats::readExportDetail(db).size(), 7);
}
