#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace bexil::sheets {

// One <c> element of a worksheet part, its place resolved (rows and cells without
// an "r" attribute follow the one before).
struct SheetXmlCell {
    int row = 0;
    int column = 0;
    QByteArrayView type;  // the "t" attribute (valid during the call)
    QString value;       // the text of <v>
    QString inlineText;  // the text runs of <is>, null without <is>
};

// A fast single pass over the sheetData of a worksheet part (QXmlStreamReader is too
// slow for the largest sheets). Calls `onCell` for every cell and returns the highest
// row number seen. Throws WorkbookError naming `path` for malformed XML or a row or
// column beyond the .xlsx limits.
int scanSheetXml(const QByteArray& xml, const QString& path, const std::function<void(SheetXmlCell&)>& onCell);

}  // namespace bexil::sheets
