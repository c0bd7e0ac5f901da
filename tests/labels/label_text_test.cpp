/*
 * Checks two text helpers against small tables: the width of a text counted in GBK bytes, and
 * numbers padded to two digits.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QPair>

#include "labels/label_text.h"

using namespace bexil::labels;

TEST(LabelText, AnsiWidthCountsDoubleByteCharactersTwice)
{
    // For example, 纯棉T恤 is 2 + 2 + 1 + 2 = 7. The letter é counts 2 because GBK encodes it in two
    // bytes.
    const QList<QPair<QString, int>> cases = {
        {"", 0},   {"A1-", 3}, {"品名", 4}, {"七个中文字符啊", 14}, {"六个中文字符", 12}, {"纯棉T恤", 7}, {"，。", 4},
        {"ａ", 2}, {"é", 2},   {"한", 1},  // not in GBK: one '?'
    };
    for (const auto& [text, width] : cases)
        EXPECT_EQ(AnsiWidth(text), width) << text.toStdString();
}

TEST(LabelText, TwoDigits)
{
    const QList<QPair<int, QString>> cases = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {99, "99"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(TwoDigits(n), text) << n;
}
