#pragma once

#include "sheets/xml_scan.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace bexil::sheets {

// One <c> element of a worksheet part, its place resolved (rows and cells without
// an "r" attribute follow the one before).
struct SheetXmlCell {
    int row = 0;
    int column = 0;
    QByteArrayView type;  // the "t" attribute
    QByteArray value;     // the text of <v>, UTF-8
    QString inlineText;   // the text runs of <is>, null without <is>
};

// A pass over the sheetData of a worksheet part as it is read. Calls `onCell` for
// every cell (the cell is valid during the call; no cell is made without one) and
// returns the highest row number seen. Throws WorkbookError naming `path` for
// malformed XML or a row or column beyond the .xlsx limits.
int scanSheetXml(const XmlSource& source, const QString& path, const std::function<void(SheetXmlCell&)>& onCell);
inline int scanSheetXml(const QByteArray& xml, const QString& path, const std::function<void(SheetXmlCell&)>& onCell)
{
    return scanSheetXml(xmlSourceOf(xml), path, onCell);
}

// Why a cell at row and column (1-based) is refused: its text is longer than a cell holds.
QString cellTooLong(int row, int column);

// The last row of the <dimension> a worksheet part gives before its sheetData (a
// writer's claim, not checked against the cells); 0 when there is none.
int sheetDimensionLastRow(const XmlSource& source, const QString& path);

}  // namespace bexil::sheets
