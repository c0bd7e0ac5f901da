/*
 * Stores, replaces and drops entries in one bag, step by step. A replaced key is listed in its
 * latest spelling.
 */
#include <gtest/gtest.h>

#include "ui/property_bag.h"

namespace bexil::ui {
namespace {

TEST(PropertyBag, KeysIgnoreCaseAndDefaultsAreNotWritten)
{
    PropertyBag bag;
    bag.write("Caption", QStringLiteral("确定"));
    EXPECT_EQ(bag.read("caption"), QStringLiteral("确定"));
    EXPECT_EQ(bag.read("CAPTION", "0"), QStringLiteral("确定"));
    EXPECT_EQ(bag.read("Style", 0), 0);
    bag.write("caption", QStringLiteral("取消"));
    EXPECT_EQ(bag.keys(), QStringList{"caption"});
    bag.write("Max", 100, 100);
    EXPECT_FALSE(bag.contains("max"));
    bag.write("Max", 7, 100);
    EXPECT_EQ(bag.read("MAX"), 7);
    // Writing the default must also remove the 7 stored before, or a later read would still find
    // it.
    bag.write("Max", 100, 100);
    EXPECT_FALSE(bag.contains("Max"));
}

}  // namespace
}  // namespace bexil::ui
