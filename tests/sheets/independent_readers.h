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
// The active sheet as python3-xlrd (.xls) or openpyxl (.xlsx, cached formula results)
// reads it: {"names": [...], "active": i, "lastRow": n, "cells": [[row, column, value], ...]}
// for every cell with a value (1-based; a text, a number, or for booleans and errors
// their text), or {"error": "..."} when the reader refuses the file.
QJsonObject readActiveSheetIndependently(const QString& path);
// Sheet names and cell texts of an .xls file through libfreexl.
QList<QPair<QString, QList<QStringList>>> readWithFreexl(const QString& path);

}  // namespace bexil::sheets::readback
