#pragma once

#include "sheets/workbook_writer.h"

#include <QByteArray>

namespace bexil::sheets {

// The BIFF8 "Workbook" stream of the sheets (checked with checkSheets before); the
// rows of a feed are checked as they come, and errors name `shownPath`.
QByteArray biff8WorkbookStream(const QList<SheetTable>& sheets, const QString& shownPath);
// Writes the stream into an OLE2 container at `file`; errors name `shownPath`.
void writeXlsFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets);

}  // namespace bexil::sheets
