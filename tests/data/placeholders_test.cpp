/*
 * Checks that each question mark standing for a parameter becomes $1, $2 and so on from left to
 * right, while those in quoted text, quoted names and line comments stay and use up no number.
 */
#include <gtest/gtest.h>

#include "data/placeholders.h"

using bexil::data::numberedPlaceholders;

TEST(Placeholders, AreNumberedInOrderOutsideQuotesAndComments)
{
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"select * from company where 识别代码 = ?", "select * from company where 识别代码 = $1"},
        {"insert into t values (?, ?), (?,?)", "insert into t values ($1, $2), ($3,$4)"},
        {"select '?', 'it''s ?', ? from \"a?b\"", "select '?', 'it''s ?', $1 from \"a?b\""},
        {"select ? -- what?\n, ?", "select $1 -- what?\n, $2"},
        {"select 1", "select 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberedPlaceholders(QString::fromUtf8(c.sql)).toStdString(), c.expected);
}
