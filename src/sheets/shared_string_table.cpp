/*
 * Collects the distinct texts of a workbook as ready-made XML and writes them out as one zip
 * entry. The hash gives a text's index while the items string holds the elements in that same
 * order, so the two must grow together.
 */
#include "sheets/shared_string_table.h"

#include "sheets/xlsx_escapes.h"
#include "sheets/zip_writer.h"

namespace bexil::sheets {
namespace {

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

}  // namespace

void appendTextElement(std::string& out, const QString& text)
{
    out += !text.isEmpty() && (isSpace(text.front()) || isSpace(text.back())) ? "<t xml:space=\"preserve\">" : "<t>";
    appendXlsxText(out, text);
    out += "</t>";
}

qsizetype SharedStringTable::indexOf(const QString& text)
{
    const auto found = index_.constFind(text);
    if (found != index_.constEnd()) {
        ++uses_;
        return *found;
    }
    // Texts already in the table are still found once it is full. The size is tested before
    // adding, so the last text accepted may carry items_ past kMaxBytes.
    if (index_.size() >= kMaxTexts || qsizetype(items_.size()) >= kMaxBytes)
        return -1;
    const qsizetype index = index_.size();
    index_.insert(text, index);
    items_ += "<si>";
    appendTextElement(items_, text);
    items_ += "</si>";
    // Texts refused with -1 are not counted, so `count` covers only references by index.
    ++uses_;
    return index;
}

void SharedStringTable::writeTo(ZipWriter& zip) const
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\""
        + std::to_string(uses_) + "\" uniqueCount=\"" + std::to_string(index_.size()) + "\">";
    zip.addEntry("xl/sharedStrings.xml", {head, items_, "</sst>"});
}

}  // namespace bexil::sheets
