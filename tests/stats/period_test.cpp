/*
 * Checks the texts of a statistics period, from the typed dates to the report heading and the
 * proposed export name. No database is needed.
 */
#include <gtest/gtest.h>

#include "stats/export_queries.h"
#include "stats/period.h"

using namespace bexil::stats;

TEST(DateBox, ReadsTypedDatesWithSlashesOrHyphens)
{
    // Both separators must be the same, the year needs four digits and the day must exist:
    // 2016-2-29 passes, 2015-2-29 does not. Spaces around the date are ignored, but any other
    // extra text refuses it.
    struct Case {
        const char* text;
        QDate expected;  // invalid: refused
    } cases[] = {
        {"2014/6/1", QDate(2014, 6, 1)},
        {"2014-6-30", QDate(2014, 6, 30)},
        {" 2014/06/01 ", QDate(2014, 6, 1)},
        {"2016-2-29", QDate(2016, 2, 29)},
        {"2014/2/30", {}},
        {"2015-2-29", {}},
        {"2014/13/1", {}},
        {"2014/6-1", {}},
        {"14/6/1", {}},
        {"2014/6/1x", {}},
        {"", {}},
        {"abc", {}},
        {"2014/6/1' or '1'='1", {}},
    };
    for (const Case& c : cases) {
        const auto got = parseDateBox(QString::fromUtf8(c.text));
        if (c.expected.isValid()) {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, c.expected) << c.text;
        } else {
            EXPECT_FALSE(got.has_value()) << c.text;
        }
    }
}

TEST(DateBox, WritesTheChineseShortDateAndReadsItBack)
{
    for (const QDate d : {QDate(2014, 6, 1), QDate(2014, 12, 31), QDate(2026, 1, 9)})
        EXPECT_EQ(parseDateBox(formatDateBox(d)), d);
    EXPECT_EQ(formatDateBox(QDate(2014, 6, 1)), "2014/6/1");
}

TEST(DateBox, PeriodKeepsTheTextsAsTypedAndNeedsBothDates)
{
    const auto p = readPeriod("2014-6-1", "2014-6-30");
    ASSERT_TRUE(p);
    // The heading joins the typed texts with two hyphens, so 2014-6-1 is not rewritten as
    // 2014/6/1.
    EXPECT_EQ(p->heading(), "2014-6-1--2014-6-30");
    EXPECT_EQ(p->start, QDate(2014, 6, 1));
    EXPECT_FALSE(readPeriod("2014/6/1", "2014/6/31"));
    EXPECT_FALSE(readPeriod("", "2014/6/30"));
}

TEST(ExportFileName, DropsSlashesKeepsHyphens)
{
    // A slash cannot be part of a file name, so 2014/6/1 shrinks to 201461.
    EXPECT_EQ(proposedExportFileName("2014/6/1", "2014/6/30"), "打印区间统计(201461_2014630).xls");
    EXPECT_EQ(proposedExportFileName("2014-6-1", "2014-6-30"), "打印区间统计(2014-6-1_2014-6-30).xls");
}
