/*
 * Checks how the text of the range box becomes a pair of row numbers, or no range at all.
 */
#include <gtest/gtest.h>

#include "main/record_fields.h"

using namespace bexil::mainwin;

TEST(RowRange, ParsesStartDashEnd)
{
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> range;
    };
    // The start must be at least 1 and below the end, so "1-1" gives nothing. Fractions round half
    // to even: 1.5 and 2.5 both become 2, and 3.5 becomes 4. Text after a number and a third part
    // are ignored.
    const Case cases[] = {
        {"2-4", std::pair{2, 4}},   {" 2 - 4 ", std::pair{2, 4}},
        {"1-1", std::nullopt},      {"3-2", std::nullopt},
        {"0-4", std::nullopt},      {"abc", std::nullopt},
        {"", std::nullopt},         {"   ", std::nullopt},
        {"24", std::nullopt},       {"2-", std::nullopt},
        {"-4", std::nullopt},       {"2-4-9", std::pair{2, 4}},
        {"2x-4y", std::pair{2, 4}}, {"1.5-3.5", std::pair{2, 4}},
        {"2.5-4", std::pair{2, 4}}, {"1e1-12", std::pair{10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto range = parseRowRange(QString::fromUtf8(c.text));
        ASSERT_EQ(range.has_value(), c.range.has_value());
        if (range) {
            EXPECT_EQ(range->start, c.range->first);
            EXPECT_EQ(range->end, c.range->second);
        }
    }
}
