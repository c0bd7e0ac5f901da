#pragma once

#include "sheets/workbook_reader.h"

namespace bexil::sheets {

// An .xlsx (Office Open XML) workbook read with minizip and QXmlStreamReader.
std::unique_ptr<WorkbookReader> openXlsxWorkbook(const QString& path, const ReadPause& pause = {});

// Limits of the .xlsx format; a sheet using more is refused.
constexpr int kMaxXlsxRows = 1048576;
constexpr int kMaxXlsxColumns = 16384;

}  // namespace bexil::sheets
