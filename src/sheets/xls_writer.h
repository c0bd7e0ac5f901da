#pragma once

#include "sheets/workbook_writer.h"

#include <QByteArray>

namespace bexil::sheets {

// The BIFF8 "Workbook" stream of the sheets (checked against the format's limits before).
QByteArray biff8WorkbookStream(const QList<SheetTable>& sheets);
// Writes the stream into an OLE2 container at `file`; errors name `shownPath`.
void writeXlsFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets);

}  // namespace bexil::sheets
