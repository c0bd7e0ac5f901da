/*
 * Collects sheets in memory and saves them as one file. The checks run before the temporary file
 * is set up, and commit() comes last, so an exception from a check or a writer leaves without
 * reaching it.
 */
#include "sheets/workbook_writer.h"

#include "sheets/file_replacement.h"
#include "sheets/sheet_limits.h"
#include "sheets/xls_writer.h"
#include "sheets/xlsx_writer.h"

#include <algorithm>

namespace bexil::sheets {

int SheetTable::columnCount() const
{
    qsizetype columns = headings.size();
    for (const QList<CellValue>& row : rows)
        columns = std::max(columns, row.size());
    return int(columns);
}

WorkbookFormat workbookFormatForPath(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? WorkbookFormat::Xlsx : WorkbookFormat::Xls;
}

SheetTable& WorkbookWriter::addSheet(const QString& name, const QStringList& headings)
{
    // The returned reference points into the list, which may move its elements when it grows: fill
    // a sheet before adding the next.
    sheets_.append(SheetTable{name, headings, {}});
    return sheets_.last();
}

void WorkbookWriter::save(const QString& path) const { save(path, workbookFormatForPath(path)); }

void WorkbookWriter::save(const QString& path, WorkbookFormat format) const
{
    checkSheets(sheets_, format, path);
    FileReplacement file(path);
    if (format == WorkbookFormat::Xls)
        writeXlsFile(file.temporaryPath(), path, sheets_);
    else
        writeXlsxFile(file.temporaryPath(), path, sheets_);
    file.commit();
}

}  // namespace bexil::sheets
