// The report's period as the encrypted file reads it: grouped straight from the log, a
// page's rows read by their ids, the copy into detailtmp made a part at a time.
#include <gtest/gtest.h>

#include "stats/detail_tmp.h"
#include "stats/period_copy.h"
#include "stats/period_log.h"
#include "stats/period_report.h"
#include "stats/period_rows.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

// A log whose ids lie far apart (the copy's parts span some tens of thousands of them):
// codes interleaved, rows without a code and with an empty one, fractions, a null
// quantity, rows outside the period and a pending one.
void addScatteredLog(data::Database& db)
{
    struct Row {
        qint64 id;
        QVariant code;
        QVariant quantity;
        const char* date;
        QVariant job;
    } rows[] = {
        {3, "b", 1, "2014-06-01", QVariant()},
        {10, "a", 2.5, "2014-06-02", 17},
        {40'000, QVariant(), 6, "2014-06-03", QVariant()},
        {40'001, "b", QVariant(), "2014-06-04", QVariant()},
        {70'000, "b", 4, "2014-06-30", QVariant()},
        {70'002, "", 7, "2014-06-05", QVariant()},
        {100'000, "a", 3, "2014-07-01", QVariant()},  // after the period
        {100'001, "a", 8, "2014-05-31", QVariant()},  // before it
        {150'000, "b", 9, "2014-06-06", -42},         // pending
        {200'000, "a", 1, "2014-06-07", QVariant()},
    };
    for (const Row& r : rows)
        db.execute("insert into detail (id, 识别代码, 标签格式, 打印日期, 打印时间, 打印数量, 作业号) "
                   "values (?, ?, ?, ?, '09:00:00', ?, ?)",
                   {r.id, r.code, QString("f%1").arg(r.id), QString::fromLatin1(r.date), r.quantity, r.job});
}

// The groups and every group's lines, each group read in two ranges, as text.
QString reportText(const QList<stats::PrintGroup>& groups, const report::RowSource& rows)
{
    QString out;
    for (int i = 0; i < groups.size(); ++i) {
        const stats::PrintGroup& g = groups[i];
        out += (g.code.isNull() ? QString("<null>") : g.code.toString()) + '=' + g.qty.typeName() + ':'
            + g.qty.toString() + '/' + QString::number(g.rows) + ':';
        const qsizetype half = g.rows / 2;
        for (const report::Record& line : rows.read(i, half, g.rows) + rows.read(i, 0, half))
            out += line.value("识别代码").toString() + ' ' + line.value("标签格式").toString() + 'x'
                + line.value("打印数量").toString() + ' ';
        out += '\n';
    }
    return out;
}

QList<data::Values> periodTable(data::Database& db) { return db.query("select * from detailtmp order by id").rows; }

}  // namespace

TEST(PeriodReport, TheFileReadsTheLogItselfAsTheCopyOfThePeriodWouldShowIt)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    addScatteredLog(db);
    const QDate from(2014, 6, 1), to(2014, 6, 30);
    stats::FillDetailTmp(db, from, to);
    const QList<stats::PrintGroup> copied = stats::readPrintGroups(db);
    QList<QVariant> codes;
    for (const stats::PrintGroup& g : copied)
        codes << g.code;
    const QString expected = reportText(copied, stats::PeriodRows(db, codes));
    EXPECT_EQ(expected,
              "<null>=qlonglong:6/1: f40000x6 \n"
              "=qlonglong:7/1: f70002x7 \n"
              "a=double:3.5/2:a f200000x1 a f10x2.5 \n"
              "b=qlonglong:5/3:b f40001x b f70000x4 b f3x1 \n");

    const stats::PeriodLog log(db, from, to);
    EXPECT_EQ(reportText(log.groups(), log), expected);
    // Past a group's end nothing is read.
    EXPECT_TRUE(log.read(2, 2, 5).isEmpty());
    EXPECT_TRUE(log.read(4, 0, 1).isEmpty());
    EXPECT_EQ(log.read(3, 1, 9).size(), 2);

    // The command's reading of it: the groups and rows of the log, the period table emptied
    // until the copy is made.
    const QList<data::Values> whole = periodTable(db);
    stats::PeriodReport read = stats::readPeriodReport(db, from, to);
    EXPECT_EQ(reportText(read.groups, *read.rows), expected);
    ASSERT_TRUE(read.copy);
    EXPECT_TRUE(periodTable(db).isEmpty());
    read.copy->finish();
    EXPECT_EQ(periodTable(db), whole);
}

TEST(PeriodReport, TheCopyMadeInPartsHoldsThePeriodAsOneCopyDoes)
{
    test::TempDeployment dep;
    data::Database& db = dep.db();
    addScatteredLog(db);
    const QDate from(2014, 6, 1), to(2014, 6, 30);
    stats::FillDetailTmp(db, from, to);
    const QList<data::Values> whole = periodTable(db);
    ASSERT_EQ(whole.size(), 7);

    // In parts to the end; then in a part and the rest at once.
    stats::PeriodCopy parts(db, from, to);
    int copied = 1;
    while (parts.copyPart())
        ++copied;
    EXPECT_GE(copied, 4);
    EXPECT_FALSE(parts.copyPart());
    parts.finish();
    EXPECT_EQ(periodTable(db), whole);
    stats::PeriodCopy partly(db, from, to);
    EXPECT_TRUE(partly.copyPart());
    EXPECT_EQ(periodTable(db), whole.mid(0, 2));
    partly.finish();
    EXPECT_EQ(periodTable(db), whole);

    // An empty log copies nothing and fails nothing.
    db.execute("delete from detail");
    stats::PeriodCopy none(db, from, to);
    EXPECT_FALSE(none.copyPart());
    none.finish();
    EXPECT_TRUE(periodTable(db).isEmpty());
}
