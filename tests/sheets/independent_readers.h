#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace bexil::sheets::readback {

// A workbook as a reader that is not ours sees it: {"sheets": [{"name", "rows": [[...]],
// "heading": [{"bold", "fill", "border"}], "widths": [...]}]}.
// .xls through Spreadsheet::ParseExcel (formats) and libfreexl (values); .xlsx through openpyxl.
QJsonObject readWithParseExcel(const QString& path);
QJsonObject readWithOpenpyxl(const QString& path);
// Sheet names and cell texts of an .xls file through libfreexl.
QList<QPair<QString, QList<QStringList>>> readWithFreexl(const QString& path);

}  // namespace bexil::sheets::readback
