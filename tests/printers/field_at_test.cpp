#include <gtest/gtest.h>

#include "printers/field_at.h"

using bexil::printers::FieldAt;

TEST(FieldAt, FieldsOfDelimitedText)
{
    struct Case {
        const char* text;
        const char* delimiter;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"a,b,c", ",", 1, "a"},
        {"a,b,c", ",", 2, "b"},
        {"a,b,c", ",", 3, "c"},
        {"a,b,c", ",", 4, ""},
        {"abc", ",", 1, "abc"},
        {",a", ",", 1, ",a"},  // a delimiter in the first place is not seen
        {"", ",", 1, ""},
        {"", ",", 2, ""},
        {"P1,winspool,Ne00:", ",", 2, "winspool"},
        {"A4 -   210毫米", " -", 1, "A4"},
        {"Tag - big - x", " -", 1, "Tag"},
        {"a,,c", ",", 2, ",c"},  // the end is searched from the field's second character
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldAt(QString::fromUtf8(c.text), c.delimiter, c.n), QString::fromUtf8(c.expected))
            << c.text << " field " << c.n;
}
