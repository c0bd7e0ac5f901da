#pragma once

#include "sheets/biff_records.h"
#include "sheets/cell_value.h"

#include <QHash>
#include <QString>
#include <vector>

namespace bexil::sheets {

// What a pass over the records of an .xls file's workbook stream tells before
// libfreexl reads it: the active tab, the size each sheet claims, and the cached
// results of formula cells (libfreexl reads formulas as empty).
struct BiffSheetScan {
    quint32 rows = 0;     // largest "last row + 1" of the sheet's DIMENSIONS records
    quint32 columns = 0;  // largest "last column + 1"
    QHash<quint32, CellValue> formulaResults;  // key: formulaKey(row, column), 0-based

    static quint32 formulaKey(quint32 row, quint32 column) { return row << 16 | (column & 0xFFFF); }
};

struct BiffScan {
    int activeTab = 0;                 // itabCur of WINDOW1
    std::vector<BiffSheetScan> sheets;  // in BOUNDSHEET order
    qsizetype recordsEnd = 0;          // end of the last complete record in the stream
};

// Scans the records of a workbook stream. Throws WorkbookError naming `path` when a
// sheet claims more than kMaxXlsRows x kMaxXlsColumns cells or a record is longer
// than the format allows (libfreexl copies records into a buffer of that size).
BiffScan scanBiffStream(const QByteArray& stream, const QString& path);

}  // namespace bexil::sheets
