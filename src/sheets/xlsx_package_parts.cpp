/*
 * Builds the small fixed parts of an .xlsx package as XML strings, each from its arguments and the
 * constants here. The parts refer to each other by number and by path, so they have to agree:
 * workbookPart and workbookRelationshipsPart give a sheet the same relationship id,
 * contentTypesPart lists the same paths, and the order of formats in stylesPart is what cells
 * refer to. Nothing is written to a file here and no state is shared between the calls.
 */
#include "sheets/xlsx_package_parts.h"

#include "sheets/workbook_writer.h"

#include <QDateTime>

namespace bexil::sheets {
namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kMainNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice: as the namespace behind the r: prefix, and, with "/" and a word added, as the type
// of the workbook's relationships.
constexpr char kRelationshipTypes[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr int kDateFormatId = 164;  // the first id of a workbook's own number formats

std::string number(qsizetype n) { return std::to_string(n); }

// A sheet name as an attribute value (names hold no control characters).
std::string attributeText(const QString& text)
{
    // Going byte by byte through UTF-8 is sound because the four escaped characters are ASCII and
    // their bytes do not occur inside a longer sequence.
    std::string out;
    for (const char c : text.toStdString()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Type and target go in unescaped, so they must already be valid inside a quoted attribute.
std::string relationship(qsizetype id, const char* type, const std::string& target)
{
    return "<Relationship Id=\"rId" + number(id) + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
}

}  // namespace

// A part without an override falls back to the default of its extension, and "application/xml"
// does not tell a sheet from a style table. A new kind of part therefore needs its own override
// here.
std::string contentTypesPart(qsizetype sheetCount)
{
    const auto override = [](const std::string& part, const char* type) {
        return "<Override PartName=\"" + part + "\" ContentType=\"application/vnd.openxmlformats-" + type + "\"/>";
    };
    std::string xml = std::string(kDeclaration)
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        + override("/xl/workbook.xml", "officedocument.spreadsheetml.sheet.main+xml");
    // Counts from 1 as the sheet files do: two sheets give overrides for sheet1.xml and
    // sheet2.xml.
    for (qsizetype s = 1; s <= sheetCount; ++s)
        xml += override("/xl/worksheets/sheet" + number(s) + ".xml", "officedocument.spreadsheetml.worksheet+xml");
    xml += override("/xl/styles.xml", "officedocument.spreadsheetml.styles+xml")
        + override("/xl/sharedStrings.xml", "officedocument.spreadsheetml.sharedStrings+xml")
        + override("/docProps/core.xml", "package.core-properties+xml") + "</Types>";
    return xml;
}

// Programs that open the package start from these relationships to find the workbook part. Targets
// are relative to the root of the package, hence the "xl/" that the workbook's own relationships
// leave out.
std::string packageRelationshipsPart()
{
    return std::string(kDeclaration)
        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        + relationship(1, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                       "xl/workbook.xml")
        + relationship(2, "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                       "docProps/core.xml")
        + "</Relationships>";
}

std::string corePropertiesPart()
{
    // The clock is read once, so both dates of a file are equal. With a UTC time the ISO form ends
    // in "Z", which names the time zone in the W3CDTF value.
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    return std::string(kDeclaration)
        + "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
          "<dc:creator>bexil</dc:creator><cp:lastModifiedBy>bexil</cp:lastModifiedBy>"
          "<dcterms:created xsi:type=\"dcterms:W3CDTF\">"
        + now + "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + now
        + "</dcterms:modified></cp:coreProperties>";
}

// The order of the names is the order of the tabs. The sheet at index 0 gets sheetId 1 and rId1,
// which workbookRelationshipsPart resolves to worksheets/sheet1.xml; changing the numbering in one
// of the two would open the wrong sheet or none.
std::string workbookPart(const QStringList& sheetNames)
{
    std::string xml = std::string(kDeclaration) + "<workbook xmlns=\"" + kMainNamespace + "\" xmlns:r=\""
        + kRelationshipTypes + "\"><workbookPr/><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    for (qsizetype s = 0; s < sheetNames.size(); ++s)
        xml += "<sheet name=\"" + attributeText(sheetNames[s]) + "\" sheetId=\"" + number(s + 1) + "\" r:id=\"rId"
            + number(s + 1) + "\"/>";
    return xml + "</sheets></workbook>";
}

std::string workbookRelationshipsPart(qsizetype sheetCount)
{
    const std::string types = std::string(kRelationshipTypes) + '/';
    std::string xml = std::string(kDeclaration)
        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Targets are relative to the folder of the workbook part, so worksheets/sheet1.xml means
    // xl/worksheets/sheet1.xml.
    for (qsizetype s = 1; s <= sheetCount; ++s)
        xml += relationship(s, (types + "worksheet").c_str(), "worksheets/sheet" + number(s) + ".xml");
    // The ids after the sheets' own go to the styles and the shared strings, so they cannot clash:
    // three sheets take rId1 to rId3, the styles rId4 and the strings rId5.
    xml += relationship(sheetCount + 1, (types + "styles").c_str(), "styles.xml");
    xml += relationship(sheetCount + 2, (types + "sharedStrings").c_str(), "sharedStrings.xml");
    return xml + "</Relationships>";
}

// Formats in the order of XlsxCellStyle: 0 plain, then the heading (bold, solid sky-blue
// fill, thin border on four sides), the date and the time (built-in format 21).
std::string stylesPart()
{
    // Shared by both fonts; the heading's font only puts <b/> before it.
    const std::string font = "<sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/>";
    // The schema fixes the order of the sides: left, right, top, bottom, diagonal.
    const char* thinSides = "<left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\"><color auto=\"1\"/>"
                            "</right><top style=\"thin\"><color auto=\"1\"/></top><bottom style=\"thin\"><color "
                            "auto=\"1\"/></bottom><diagonal/>";
    // Font, fill and border are zero-based positions in the lists below. `applied` is pasted
    // straight after a closing quote, so it has to start with a space when it is not empty.
    const auto xf = [](int format, int font, int fill, int border, const char* applied) {
        return "<xf numFmtId=\"" + number(format) + "\" fontId=\"" + number(font) + "\" fillId=\"" + number(fill)
            + "\" borderId=\"" + number(border) + "\" xfId=\"0\"" + applied + "/>";
    };
    // The format reserves the first two fills for "none" and "gray125", so the heading's own fill
    // is number 2. The four entries of cellXfs stand at the positions cells name: the heading at 1
    // takes font 1, fill 2 and border 1. An entry inserted before them would shift the styles of
    // the cells, and the count attributes have to follow the lists.
    return std::string(kDeclaration) + "<styleSheet xmlns=\"" + kMainNamespace + "\">"
        + "<numFmts count=\"1\"><numFmt numFmtId=\"" + number(kDateFormatId) + "\" formatCode=\"" + kDateFormat
        + "\"/></numFmts>" + "<fonts count=\"2\"><font>" + font + "</font><font><b/>" + font + "</font></fonts>"
        + "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
          "patternType=\"gray125\"/></fill><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF00CCFF\"/>"
          "<bgColor indexed=\"64\"/></patternFill></fill></fills>"
        + "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>" + thinSides
        + "</border></borders>"
        + "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        + "<cellXfs count=\"4\">" + xf(0, 0, 0, 0, "")
        + xf(0, 1, 2, 1, " applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\"")
        + xf(kDateFormatId, 0, 0, 0, " applyNumberFormat=\"1\"")
        + xf(kBuiltInTimeFormat, 0, 0, 0, " applyNumberFormat=\"1\"") + "</cellXfs>"
        + "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        + "</styleSheet>";
}

}  // namespace bexil::sheets
