#pragma once

#include "sheets/cell_value.h"
#include "sheets/workbook_error.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace bexil::sheets {

// One sheet to write: a heading row, then the data rows (texts, numbers, dates, times).
struct SheetTable {
    QString name;
    QStringList headings;
    QList<QList<CellValue>> rows;
    // When set, the rows come from here instead, one a call, pulled once and in order
    // as the file is written: each call fills `row` and returns false after the last.
    std::function<bool(QList<CellValue>& row)> feed;

    // Columns used: the headings or the longest listed row, whichever is wider.
    int columnCount() const;
};

enum class WorkbookFormat { Xls, Xlsx };

// The number formats of date and time cells; the time's is the built-in format 21,
// which readers take as a time whatever they make of other formats.
inline constexpr char kDateFormat[] = "yyyy-mm-dd";
inline constexpr char kTimeFormat[] = "h:mm:ss";
inline constexpr quint16 kBuiltInTimeFormat = 21;

// .xlsx for a name ending in ".xlsx" (any case), the BIFF8 .xls format otherwise.
WorkbookFormat workbookFormatForPath(const QString& path);

// A new workbook of named sheets, tabs in the order they were added. Heading cells
// are bold, filled sky blue (colour index 33, RGB 00CCFF) and framed by a thin
// border; dates and times carry kDateFormat and kTimeFormat; every column is fitted
// to its content.
class WorkbookWriter {
public:
    // Adds a sheet after those added before and returns it for its rows.
    SheetTable& addSheet(const QString& name, const QStringList& headings);
    const QList<SheetTable>& sheets() const { return sheets_; }

    // Writes the workbook in the format its name asks for (workbookFormatForPath).
    void save(const QString& path) const;
    // Writes the workbook through a temporary file in the same folder, renamed into
    // place only when complete (sheets with a feed are read once). Throws WorkbookError
    // (nothing left at `path`) for an unwritable folder, a full disk, an invalid or
    // repeated sheet name, a text over 32,767 characters or more rows or columns than the format holds (65,536 x 256
    // for .xls).
    void save(const QString& path, WorkbookFormat format) const;

private:
    QList<SheetTable> sheets_;
};

}  // namespace bexil::sheets
