/*
 * Writes a whole .xlsx file: first the fixed parts, then the sheets one after another, and last
 * the strings they share. The table of strings is passed through all the sheets and grows with
 * them.
 */
#include "sheets/xlsx_writer.h"

#include "sheets/shared_string_table.h"
#include "sheets/xlsx_package_parts.h"
#include "sheets/xlsx_sheet_part.h"
#include "sheets/zip_writer.h"

#include <QFileInfo>

namespace bexil::sheets {

void writeXlsxFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets)
{
    QStringList names;
    for (const SheetTable& sheet : sheets)
        names.append(sheet.name);
    ZipWriter zip(file, shownPath);
    zip.addEntry("[Content_Types].xml", {contentTypesPart(sheets.size())});
    zip.addEntry("_rels/.rels", {packageRelationshipsPart()});
    zip.addEntry("docProps/core.xml", {corePropertiesPart()});
    zip.addEntry("xl/workbook.xml", {workbookPart(names)});
    zip.addEntry("xl/_rels/workbook.xml.rels", {workbookRelationshipsPart(sheets.size())});
    zip.addEntry("xl/styles.xml", {stylesPart()});
    SharedStringTable strings;
    const QString folder = QFileInfo(file).absolutePath();
    // Sheet numbers start at 1, as in the paths named by the content types and relationships
    // above.
    for (qsizetype s = 0; s < sheets.size(); ++s)
        writeSheetPart(zip, strings, sheets[s], int(s + 1), folder, shownPath);
    // Has to follow the last sheet, since writing the sheets is what fills the table.
    strings.writeTo(zip);
    zip.close();
}

}  // namespace bexil::sheets
