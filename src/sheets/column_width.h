#pragma once

#include "sheets/cell_value.h"

#include <QList>
#include <QString>

namespace bexil::sheets {

struct SheetTable;

// Width of a text in character units: East Asian wide characters count 2, others 1.
int textWidthUnits(const QString& text);
// The width of a value's text (CellValue::text()), worked out without making the text
// for numbers, dates and times.
int cellWidthUnits(const CellValue& value);
// The width (in characters) that fits a column's bold heading and its values:
// the widest of them (the heading x 1.1) plus 2, at most 255.
double fittedColumnWidth(const QString& heading, const QList<const CellValue*>& values);
// fittedColumnWidth of every column of the sheet (columnCount() of them), in one pass over its rows.
QList<double> fittedColumnWidths(const SheetTable& sheet);

}  // namespace bexil::sheets
