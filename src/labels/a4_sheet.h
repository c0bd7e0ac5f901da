#pragma once

#include <QSizeF>
#include <QString>

#include "labels/label_sheet.h"

namespace bexil::labels {

// The label size of the format at a list index (of formats::kDefaultFormat outside the list), mm.
QSizeF labelSizeMillimetres(int listIndex);
// The same in twips.
QSize labelSizeTwips(int listIndex);

// Labels of one format on A4 sheets, millimetres: columns x rows, the first label's
// corner (left, top) and the gaps between columns and rows.
struct A4Sheet {
    int columns = 1;
    int rows = 1;
    double left = 0;
    double top = 0;
    double columnGap = 0;
    double rowGap = 0;
    bool operator==(const A4Sheet&) const = default;
};

// As many labels as fit within 10 mm margins, without gaps.
A4Sheet defaultA4Sheet(QSizeF labelMm);
// The sheet of a format kept in bexil.ini (section "A4排版-" + format), the default where
// a key is missing or not a number.
A4Sheet readA4Sheet(const QString& iniPath, const QString& format, QSizeF labelMm);
// Keeps the sheet of a format in bexil.ini; false when the file could not be written.
bool saveA4Sheet(const QString& iniPath, const QString& format, const A4Sheet& sheet);
// Why the labels do not fit on an A4 sheet (fewer than one column or row, past an edge); "" when they do.
QString a4Refusal(const A4Sheet& sheet, QSizeF labelMm);
// The sheet in twips on an A4 page.
SheetLayout a4Layout(const A4Sheet& sheet);

}  // namespace bexil::labels
