#pragma once

#include <QStringList>
#include <string>

namespace bexil::sheets {

// The cell formats of styles.xml, as cells name them (s="N").
enum XlsxCellStyle { kHeadingStyle = 1, kDateStyle = 2, kTimeStyle = 3 };

// The parts of an .xlsx workbook around its sheets and shared strings: the sheets are
// xl/worksheets/sheet1.xml, sheet2.xml, ... in tab order, the first one active.
std::string contentTypesPart(qsizetype sheetCount);
std::string packageRelationshipsPart();
std::string corePropertiesPart();
std::string workbookPart(const QStringList& sheetNames);
std::string workbookRelationshipsPart(qsizetype sheetCount);
std::string stylesPart();

}  // namespace bexil::sheets
