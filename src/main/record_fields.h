#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace bexil::mainwin {

// The record boxes Text1_0..Text1_10; Text2 holds the quantity.
inline constexpr int kRecordBoxCount = 11;
// The column of 打印数据 (and of the grid) holding the quantity 打印数量.
inline constexpr int kQuantityColumn = 12;
// The column of the retail price 零售价, shown in Text1_6 as a number.
inline constexpr int kPriceColumn = 10;

// The table and grid column shown in Text1_<box> (box 0 to 10).
int columnOfRecordBox(int box);
// The names of the columns 1 to 12 of 打印数据, in column order.
const QStringList& recordColumnNames();

// A row range typed as "start-end".
struct RowRange {
    int start;
    int end;
};
// The range of a text such as "2-4": both ends by their leading number, rounded
// to whole numbers; none unless end > start and neither is 0.
std::optional<RowRange> parseRowRange(const QString& text);

}  // namespace bexil::mainwin
