#include <gtest/gtest.h>

#include <QMap>

#include "main/query_table_model.h"

using namespace bexil;
using mainwin::QueryTableModel;

namespace {

// A table of `rows` records keyed 10, 20, 30, ... read through a counting reader; the
// records of `gone` were deleted after the keys were read.
struct KeyedTable {
    explicit KeyedTable(int rows, QList<qint64> gone = {})
    {
        QList<qint64> keys;
        for (int r = 1; r <= rows; ++r) {
            keys.append(r * 10);
            if (!gone.contains(r * 10))
                stored.insert(r * 10, {r * 10, QString("A%1").arg(r)});
        }
        model.setKeyedRows({"编号", "货号"}, keys, [this](qint64 first, qint64 last) {
            ++reads;
            QList<data::Values> rows;
            for (auto it = stored.lowerBound(first); it != stored.end() && it.key() <= last; ++it)
                rows.append(it.value());
            widest = std::max(widest, int(rows.size()));
            return rows;
        });
    }
    QMap<qint64, data::Values> stored;
    QueryTableModel model;
    int reads = 0;
    int widest = 0;
};

TEST(QueryTableModel, KeyedRowsAreReadInBlocksAndOnlyTheLastBlocksKept)
{
    const int rows = 20 * QueryTableModel::kBlockRows;
    KeyedTable table(rows);
    EXPECT_EQ(table.reads, 0);
    EXPECT_EQ(table.model.rowCount(), rows);
    EXPECT_EQ(table.model.headerData(1, Qt::Horizontal).toString(), "货号");

    table.model.setMarked(3, true);
    for (int walk = 0; walk < 2; ++walk)
        for (int r = 0; r < rows; ++r)
            ASSERT_EQ(table.model.text(r, 1), QString("A%1").arg(r + 1)) << r;
    // Each block once per walk: the first blocks were let go while the walk went on.
    EXPECT_EQ(table.reads, 2 * 20);
    EXPECT_LE(table.widest, QueryTableModel::kBlockRows);
    EXPECT_TRUE(table.model.isMarked(3));

    // Back and forth within the blocks kept reads nothing more.
    for (int r = rows - 1; r >= rows - QueryTableModel::kBlocksKept * QueryTableModel::kBlockRows; --r)
        table.model.value(r, 0);
    EXPECT_EQ(table.reads, 2 * 20);
    EXPECT_EQ(table.model.index(rows - 1, 1).data().toString(), QString("A%1").arg(rows));
    EXPECT_EQ(table.model.value(rows, 1), QVariant());
}

TEST(QueryTableModel, ARowDeletedAfterTheKeysWereReadIsEmptyAndTheOthersKeepTheirPlace)
{
    KeyedTable table(300, {20, 1290, 3000});
    EXPECT_EQ(table.model.text(0, 1), "A1");
    EXPECT_TRUE(table.model.row(1).isEmpty());
    EXPECT_EQ(table.model.text(2, 1), "A3");
    EXPECT_TRUE(table.model.row(128).isEmpty());
    EXPECT_EQ(table.model.text(129, 1), "A130");
    EXPECT_TRUE(table.model.row(299).isEmpty());
    EXPECT_EQ(table.model.text(298, 1), "A299");
}

}  // namespace
