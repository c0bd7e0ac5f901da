#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace bexil::test::readback {

// Written workbooks as readers that are not ours see them.

// {"sheets": [{"name", "heading": [{"bold", "fill", "border"}], "widths": [...]}]} of an
// .xls through Spreadsheet::ParseExcel.
QJsonObject readWithParseExcel(const QString& path);
// {"sheets": [{"name", "rows": [[...]], "types": [[...]], "formats": [[...]], "heading": [{"bold",
// "fill", "border"}], "widths": [...]}]} of an .xlsx through openpyxl: each cell's value (dates
// and times as Python prints them), data type and number format.
QJsonObject readWithOpenpyxl(const QString& path);
// The active sheet as python3-xlrd (.xls) or openpyxl (.xlsx, cached formula results)
// reads it: {"names": [...], "active": i, "lastRow": n, "cells": [[row, column, value], ...]}
// for every cell with a value (1-based; a text, a number, or for booleans and errors
// their text), or {"error": "..."} when the reader refuses the file.
QJsonObject readActiveSheetIndependently(const QString& path);
// Sheet names and cell texts of an .xls through libfreexl: text cells start with "'",
// dates with "date ", times with "time "; numbers as numbers, empty cells empty.
QList<QPair<QString, QList<QStringList>>> readWithFreexl(const QString& path);

// The output of one of the reader scripts in tests/support/readers on a file:
// read_xlsx.py (an .xlsx as JSON through openpyxl), read_dates.py (the date and time
// columns through xlrd or openpyxl), read_xls_dates.pl and read_xls_format.pl (the date
// and time columns and the heading formats of an .xls through Spreadsheet::ParseExcel).
// A failing script is a test failure.
QString runReader(const QString& script, const QString& path);

}  // namespace bexil::test::readback
