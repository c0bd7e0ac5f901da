#pragma once

#include "sheets/cell_value.h"

#include <functional>
#include <vector>

namespace bexil::sheets {

// One row of a sheet: its number (1-based) and its non-empty cells.
struct SheetRow {
    struct Cell {
        int column;  // 1-based
        CellValue value;
    };
    int number = 0;
    std::vector<Cell> cells;

    // The cell at `column`; of two cells at one place the later counts; empty where there is none.
    CellValue at(int column) const
    {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            if (it->column == column)
                return it->value;
        return {};
    }
};

// Receives the rows of a sheet in ascending order.
using RowHandler = std::function<void(const SheetRow&)>;

}  // namespace bexil::sheets
