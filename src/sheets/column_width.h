#pragma once

#include "sheets/cell_value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bexil::sheets {

// Width of a text in character units: East Asian wide characters count 2, others 1.
int textWidthUnits(const QString& text);
// The width of a value's text (CellValue::text()), worked out without making the text
// for numbers, dates and times.
int cellWidthUnits(const CellValue& value);
// The width (in characters) that fits a column's bold heading and its values:
// the widest of them (the heading x 1.1) plus 2, at most 255.
double fittedColumnWidth(const QString& heading, const QList<const CellValue*>& values);
// fittedColumnWidth of every column of a sheet, worked out as its rows go by.
class ColumnWidths {
public:
    explicit ColumnWidths(const QStringList& headings);
    void add(const QList<CellValue>& row);
    // One width for each column of the headings or of the longest row added.
    QList<double> fitted() const;

private:
    QList<double> widest_;
};

}  // namespace bexil::sheets
