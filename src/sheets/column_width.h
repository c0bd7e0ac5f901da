#pragma once

#include "sheets/cell_value.h"

#include <QList>
#include <QString>

namespace bexil::sheets {

// Width of a text in character units: East Asian wide characters count 2, others 1.
int textWidthUnits(const QString& text);
// The width (in characters) that fits a column's bold heading and its values:
// the widest of them (the heading x 1.1) plus 2, at most 255.
double fittedColumnWidth(const QString& heading, const QList<const CellValue*>& values);

}  // namespace bexil::sheets
