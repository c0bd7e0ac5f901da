#pragma once

#include "sheets/sheet_cells.h"

#include <QString>
#include <QStringList>

namespace bexil::sheets {

struct FreexlSheet {
    QStringList sheetNames;
    int rows = 0;  // of the sheet read
    SheetCells cells;
};

// Reads sheet `index` of the .xls file `file` with libfreexl in a child process, so
// that a fault of the library on a damaged file cannot touch this process: a child
// that fails, crashes or takes longer than a minute is a damaged workbook.
// Throws WorkbookError naming `shownPath`.
FreexlSheet readSheetWithFreexl(const QString& file, int index, const QString& shownPath);

}  // namespace bexil::sheets
