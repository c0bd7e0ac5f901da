#pragma once

#include "sheets/cell_value.h"
#include "sheets/sheet_row.h"

#include <vector>

namespace bexil::sheets {

// The non-empty cells of one sheet, looked up by row and column (1-based).
class SheetCells {
public:
    void add(int row, int column, CellValue value);
    // Orders the cells for lookup; of two cells at one place the one added later counts.
    void finish();
    CellValue at(int row, int column) const;
    // Hands the rows on in order, after finish().
    void forEachRow(const RowHandler& onRow) const;

private:
    struct Cell {
        quint64 key;
        CellValue value;
    };
    static quint64 key(int row, int column) { return quint64(quint32(row)) << 16 | quint16(column); }

    std::vector<Cell> cells_;
};

}  // namespace bexil::sheets
