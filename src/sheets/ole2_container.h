#pragma once

#include <QByteArray>
#include <QString>

#include "sheets/xml_scan.h"

namespace bexil::sheets {

// The workbook stream of an .xls file's OLE2 container ("Workbook", or "Book" in
// files before Excel 97).
struct WorkbookStream {
    QByteArray name;
    QByteArray bytes;
};

// Throws WorkbookError when the container is damaged or holds no workbook stream.
WorkbookStream readWorkbookStream(const QString& path, const ReadPause& pause = {});

// Writes a new OLE2 container at `file` holding the one stream; errors name `shownPath`.
void writeWorkbookContainer(const QString& file, const QString& shownPath, const WorkbookStream& stream);

}  // namespace bexil::sheets
