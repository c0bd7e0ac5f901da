/*
 * Keeps a sheet's cells in one vector ordered by a key of row and column. Cells are added first,
 * then finish() sorts them and drops duplicates; only after that do the binary search and the
 * row-by-row pass give correct results.
 */
#include "sheets/sheet_cells.h"

#include <algorithm>

namespace bexil::sheets {

void SheetCells::add(int row, int column, CellValue value)
{
    // An empty value is dropped here, so it does not replace an earlier value at the same place.
    if (!value.isEmpty())
        cells_.push_back({key(row, column), std::move(value)});
}

void SheetCells::finish()
{
    // Cells usually come in order already.
    if (std::adjacent_find(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) { return a.key >= b.key; })
        == cells_.end())
        return;
    std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) { return a.key < b.key; });
    // Going backwards, unique keeps the cell added last and gathers the kept ones at the end. For
    // keys 1a, 1b, 2 it keeps 2 and 1b, and the erase removes the one slot in front.
    const auto last =
        std::unique(cells_.rbegin(), cells_.rend(), [](const Cell& a, const Cell& b) { return a.key == b.key; });
    cells_.erase(cells_.begin(), last.base());
}

CellValue SheetCells::at(int row, int column) const
{
    // The key holds 16 bits of column, so column 65537 would otherwise find column 1.
    if (row < 1 || column < 1 || column > 0xFFFF)
        return {};
    const quint64 k = key(row, column);
    const auto it =
        std::lower_bound(cells_.begin(), cells_.end(), k, [](const Cell& c, quint64 v) { return c.key < v; });
    return it != cells_.end() && it->key == k ? it->value : CellValue();
}

void SheetCells::forEachRow(const RowHandler& onRow) const
{
    SheetRow row;
    for (const Cell& c : cells_) {
        const int number = int(c.key >> 16);
        if (number != row.number && !row.cells.empty()) {
            onRow(row);
            row.cells.clear();
        }
        row.number = number;
        row.cells.push_back({int(c.key & 0xFFFF), c.value});
    }
    if (!row.cells.empty())
        onRow(row);
}

}  // namespace bexil::sheets
