/*
 * Checks paperListText against exact strings: sizes given in tenths of a millimetre are shown in
 * millimetres, a zero fraction is dropped and a value below one has no leading zero, so length 5
 * reads ".5毫米".
 */
#include <gtest/gtest.h>

#include "printers/papers.h"

using bexil::printers::Paper;
using bexil::printers::paperListText;

TEST(PaperListText, NumbersWrittenAsTheListShowsThem)
{
    struct Case {
        const char* name;
        int width;
        int length;
        const char* expected;
    };
    const Case cases[] = {
        {"A4", 2100, 2970, "A4 -   210毫米 X  297毫米"},
        {"62x29mm", 620, 290, "62x29mm -   62毫米 X  29毫米"},
        {"Odd", 623, 5, "Odd -   62.3毫米 X  .5毫米"},
    };
    for (const Case& c : cases) {
        Paper p;
        p.name = QString::fromUtf8(c.name);
        p.width = c.width;
        p.length = c.length;
        EXPECT_EQ(paperListText(p), QString::fromUtf8(c.expected));
    }
}
