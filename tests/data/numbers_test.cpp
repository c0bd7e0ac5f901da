/*
 * Fixes how numbers are taken from text, rounded and written back. Parsing reads the longest
 * number at the start of a text, and gives 0 where there is none. The whole number form parses
 * first and then rounds, so it inherits both rules.
 */
#include <gtest/gtest.h>

#include "data/numbers.h"

using namespace bexil::data;

TEST(Numbers, LeadingNumberOfText)
{
    // In "1e" the exponent has no digits, so only the 1 counts; full-width digits are not digits
    // here.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.50", 12.5}, {" 3件", 3},   {"7 pages", 7}, {"abc", 0},     {"", 0},  {"-2.5", -2.5}, {"+4", 4},
        {".5", 0.5},     {"1e3", 1000}, {"1e", 1},      {"2.5.1", 2.5}, {"-", 0}, {"１２", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Numbers, WholeNumbersRoundHalfToEven)
{
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const struct {
        double in;
        qint64 out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(leadingWholeNumber("3.5"), 4);
    EXPECT_EQ(leadingWholeNumber("2.5"), 2);
}

TEST(Numbers, PlainDecimalForm)
{
    EXPECT_EQ(formatNumber(12.50), "12.5");
    EXPECT_EQ(formatNumber(3), "3");
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatNumber(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(formatNumber(-8.05), "-8.05");
    EXPECT_EQ(formatNumber(1e20), "100000000000000000000");
}
