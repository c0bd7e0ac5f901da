#pragma once

#include "sheets/cell_value.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_row.h"
#include "sheets/workbook_error.h"
#include "sheets/xml_scan.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <memory>
#include <optional>

namespace bexil::sheets {

// A workbook opened for reading, seen through its active sheet (the tab that was
// selected when the workbook was last saved).
class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;

    virtual QStringList sheetNames() const = 0;
    // Index of the active sheet in sheetNames().
    virtual int activeSheet() const = 0;
    QString activeSheetName() const { return sheetNames().value(activeSheet()); }
    // Number of the last row of the active sheet's used range (1-based), 0 when it is empty.
    virtual int lastRow() const = 0;
    // What the sheet claims its last row to be, for showing progress before the rows are
    // read: lastRow() where that costs no pass over the sheet of its own.
    virtual int expectedLastRow() const { return lastRow(); }
    // Hands every row of the active sheet that holds a cell to `onRow`, in ascending
    // order, without keeping the sheet in memory where the format allows; cells right of
    // `lastColumn` are left out. Throws WorkbookError when the sheet turns out damaged part
    // way; the rows before were handed on.
    virtual void readRows(const RowHandler& onRow, int lastColumn) const = 0;
    void readRows(const RowHandler& onRow) const { readRows(onRow, std::numeric_limits<int>::max()); }
    // The cell of the active sheet at row and column, both 1-based; empty outside the
    // sheet. The first call reads the whole sheet into memory.
    CellValue cell(int row, int column) const;

private:
    mutable std::optional<SheetCells> cells_;
};

// Opens a .xls (BIFF5, BIFF8) or .xlsx workbook, told apart by its content, not its
// name. Throws WorkbookError for a missing file, a file that is not a workbook, a
// damaged, truncated or encrypted one, one that claims more than its format allows, or
// one with a text longer than a cell holds (kMaxCellText). `pause` is called between
// the pieces read, here and by readRows().
std::unique_ptr<WorkbookReader> openWorkbook(const QString& path, const ReadPause& pause = {});

}  // namespace bexil::sheets
