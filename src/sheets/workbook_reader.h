#pragma once

#include "sheets/cell_value.h"
#include "sheets/workbook_error.h"

#include <QString>
#include <QStringList>
#include <memory>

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
    // The cell of the active sheet at row and column, both 1-based; empty outside the sheet.
    virtual CellValue cell(int row, int column) const = 0;
};

// Opens a .xls (BIFF) or .xlsx workbook, told apart by its content, not its name.
// Throws WorkbookError for a missing file, a file that is not a workbook, a damaged
// or truncated one, or one that claims more rows or columns than its format allows.
std::unique_ptr<WorkbookReader> openWorkbook(const QString& path);

}  // namespace bexil::sheets
