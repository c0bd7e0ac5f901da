/*
 * Writes one worksheet into the .xlsx archive. The used range and the column widths stand before
 * the rows in the XML but are known only after the last row, so the rows are deflated into a spool
 * first. assemble() then joins a head, the spooled rows and a tail into one archive entry. On the
 * way there, cells are gathered as XML in a buffer that goes to the spool in chunks, and texts are
 * looked up in the string table shared with the caller.
 */
#include "sheets/xlsx_sheet_part.h"

#include "sheets/column_width.h"
#include "sheets/deflate_spool.h"
#include "sheets/shared_string_table.h"
#include "sheets/sheet_limits.h"
#include "sheets/xlsx_package_parts.h"
#include "sheets/zip_writer.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace bexil::sheets {
namespace {

// Rows gather this much XML before it goes to be deflated.
constexpr size_t kChunkBytes = 1 << 16;

void appendInteger(std::string& out, qint64 value)
{
    // A qint64 takes at most 20 characters with its sign, so the conversion cannot run out of
    // room. to_chars adds no terminator, hence the end pointer.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Whole numbers as their digits, others in the shortest form that reads back exactly.
void appendNumber(std::string& out, double value)
{
    // Below 1e15 a whole double is exact and fits a qint64. Without this branch 1e10 would come
    // out as "1e+10" instead of "10000000000".
    if (value == std::trunc(value) && std::abs(value) < 1e15) {
        appendInteger(out, qint64(value));
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// "A", "B", ..., "Z", "AA", ... for columns 1, 2, ...
std::string columnName(int column)
{
    std::string name;
    // There is no zero digit, so 1 is taken off at each step. Column 28 gives 27 % 26 = 1, "B",
    // then 27 / 26 = 1, "A": "AB".
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), char('A' + (column - 1) % 26));
    return name;
}

// A width in characters as the file stores it: Excel adds 5 pixels of padding to the
// columns' text (7 pixels a character of the default font) and keeps 1/256ths.
double storedWidth(double characters)
{
    // Ten characters make 70 + 5 = 75 pixels; 75 / 7 * 256 is cut to 2742, which is stored as
    // 10.7109375.
    const double pixels = std::floor(characters * 7 + 0.5) + 5;
    return std::floor(pixels / 7 * 256) / 256;
}

// Good for one write(). It keeps references to the archive, the string table and the sheet, which
// must outlive it.
class SheetPartWriter {
public:
    SheetPartWriter(ZipWriter& zip, SharedStringTable& strings, const SheetTable& sheet, int number,
                    const QString& folder, const QString& shownPath)
        : zip_(zip),
          strings_(strings),
          sheet_(sheet),
          number_(number),
          shownPath_(shownPath),
          spool_(folder, QStringLiteral("sheet%1.xml").arg(number), shownPath)
    {
        // The buffer is checked only at the start of a cell, so it can pass the chunk size by one
        // cell; the extra room covers ordinary ones.
        xml_.reserve(kChunkBytes + 4096);
    }

    void write()
    {
        startRow(1);
        for (qsizetype c = 0; c < sheet_.headings.size(); ++c) {
            const QString& heading = sheet_.headings[c];
            // An empty heading still gets a cell, so that the fill and border run on without a
            // gap.
            if (heading.isEmpty())
                emptyCell(int(c + 1), kHeadingStyle);
            else
                textCell(int(c + 1), heading, kHeadingStyle);
        }
        endRow();
        ColumnWidths widths(sheet_.headings);
        forEachSheetRow(sheet_, WorkbookFormat::Xlsx, shownPath_, [&](qsizetype r, const QList<CellValue>& row) {
            // r counts data rows from 0 and the headings take row 1, so the first data row is row
            // 2.
            startRow(r + 2);
            for (qsizetype c = 0; c < row.size(); ++c)
                cell(int(c + 1), row[c]);
            endRow();
            // Widths are gathered in the same pass because a feed can be pulled only once.
            widths.add(row);
        });
        // The last partial chunk has to reach the spool before it is ended, and assemble() needs
        // the spool's final size and checksum.
        spool_.write(xml_);
        spool_.end();
        assemble(widths.fitted());
    }

private:
    // The row's element is started with its first cell: a row without cells is left out.
    void startRow(qint64 row)
    {
        // The digits are made once and serve the row element and each of its cells.
        rowDigits_.clear();
        appendInteger(rowDigits_, row);
        rowNumber_ = row;
        rowOpen_ = false;
    }

    void endRow()
    {
        // A row without cells also leaves lastRow_ alone, so the used range ends at the last row
        // written.
        if (!rowOpen_)
            return;
        xml_ += "</row>";
        lastRow_ = rowNumber_;
    }

    // <c r="B7" s="2" t="s"
    void openCell(int column, int style, const char* type)
    {
        // A chunk may end in the middle of a row, which is harmless because the spool joins them
        // again. It has to go before this cell's first character is added.
        if (xml_.size() >= kChunkBytes) {
            spool_.write(xml_);
            xml_.clear();
        }
        if (!rowOpen_) {
            xml_ += "<row r=\"";
            xml_ += rowDigits_;
            xml_ += "\">";
            rowOpen_ = true;
        }
        // Names are made once and kept; column 3 sits at index 2.
        while (int(columnNames_.size()) < column)
            columnNames_.push_back(columnName(int(columnNames_.size()) + 1));
        xml_ += "<c r=\"";
        xml_ += columnNames_[column - 1];
        xml_ += rowDigits_;
        xml_ += '"';
        // Style 0 is the default and is left out, as is the type of a plain number.
        if (style) {
            xml_ += " s=\"";
            appendInteger(xml_, style);
            xml_ += '"';
        }
        if (type) {
            xml_ += " t=\"";
            xml_ += type;
            xml_ += '"';
        }
        lastColumn_ = std::max(lastColumn_, column);
    }

    void emptyCell(int column, int style)
    {
        openCell(column, style, nullptr);
        xml_ += "/>";
    }

    void textCell(int column, const QString& text, int style = 0)
    {
        const qsizetype index = strings_.indexOf(text);
        // A text the table gives no index for is written into the cell itself.
        if (index < 0) {
            openCell(column, style, "inlineStr");
            xml_ += "><is>";
            appendTextElement(xml_, text);
            xml_ += "</is></c>";
            return;
        }
        openCell(column, style, "s");
        xml_ += "><v>";
        appendInteger(xml_, index);
        xml_ += "</v></c>";
    }

    void numberCell(int column, double value, int style)
    {
        // Infinity and NaN have no place in a cell's number: Excel's own #NUM! stands for them.
        if (!std::isfinite(value)) {
            openCell(column, style, "e");
            xml_ += "><v>#NUM!</v></c>";
            return;
        }
        openCell(column, style, nullptr);
        xml_ += "><v>";
        appendNumber(xml_, value);
        xml_ += "</v></c>";
    }

    void cell(int column, const CellValue& value)
    {
        switch (value.kind()) {
        // Empty values and empty texts write nothing, so a row of them opens no row element.
        case CellValue::Kind::Empty: break;
        case CellValue::Kind::Text:
            if (!value.text().isEmpty())
                textCell(column, value.text());
            break;
        case CellValue::Kind::Number: numberCell(column, value.number(), 0); break;
        // In the file a date is an ordinary number; the style alone makes it show as a date. The
        // same goes for times.
        case CellValue::Kind::Date: numberCell(column, value.number(), kDateStyle); break;
        case CellValue::Kind::Time: numberCell(column, value.number(), kTimeStyle); break;
        }
    }

    // The entry: what comes before the rows (with the widths now known), the deflated rows, the rest.
    void assemble(const QList<double>& widths)
    {
        std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                           "<dimension ref=\"A1";
        // Five rows and three columns give "A1:C5". An empty sheet, or one with A1 alone, stays
        // "A1".
        if (lastRow_ > 0 && (lastRow_ > 1 || lastColumn_ > 1)) {
            head += ':' + columnName(lastColumn_);
            appendInteger(head, lastRow_);
        }
        head += "\"/><sheetViews><sheetView ";
        if (number_ == 1)
            head += "tabSelected=\"1\" ";
        head += "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
        // The format does not allow a cols element without entries, so it is left out when there
        // are no widths.
        if (!widths.isEmpty()) {
            head += "<cols>";
            for (qsizetype c = 0; c < widths.size(); ++c) {
                head += "<col min=\"";
                appendInteger(head, c + 1);
                head += "\" max=\"";
                appendInteger(head, c + 1);
                head += "\" width=\"";
                appendNumber(head, storedWidth(widths[c]));
                head += "\" customWidth=\"1\"/>";
            }
            head += "</cols>";
        }
        head += "<sheetData>";
        const std::string_view tail = "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                                      "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";

        const auto toZip = [this](const char* data, qsizetype size) { zip_.writeDeflated(data, size); };
        // The archive entry is opened with its uncompressed size, which is known by now from the
        // three pieces.
        const quint64 size = head.size() + spool_.size() + tail.size();
        const std::string name = "xl/worksheets/sheet" + std::to_string(number_) + ".xml";
        zip_.openEntry(name.c_str(), size);
        RawDeflate headPart(toZip);
        headPart.write(head);
        // Ends the head on a byte boundary without marking the stream as finished, so the deflated
        // rows can follow directly. Only the tail's finish() closes the stream.
        headPart.syncFlush();
        spool_.finishInto(toZip);
        RawDeflate tailPart(toZip);
        tailPart.write(tail);
        tailPart.finish();
        // The checksum of the whole entry is worked out from those of the pieces, joined in file
        // order with the length of each added piece; the rows need not be read again.
        const quint32 crc =
            combinedCrc(combinedCrc(headPart.crc(), spool_.crc(), spool_.size()), tailPart.crc(), tailPart.size());
        zip_.closeEntry(size, crc);
    }

    ZipWriter& zip_;
    SharedStringTable& strings_;
    const SheetTable& sheet_;
    const int number_;
    QString shownPath_;
    // Holds the deflated rows until the head can be written.
    DeflateSpool spool_;
    std::string xml_;
    std::vector<std::string> columnNames_;
    std::string rowDigits_;
    qint64 rowNumber_ = 0;
    bool rowOpen_ = false;
    // Together with lastColumn_ this gives the corner of the used range; 0 means no row was
    // written.
    qint64 lastRow_ = 0;
    int lastColumn_ = 0;
};

}  // namespace

// `number` counts tabs from 1: it names the part and its spool, and tab 1 is the one marked as
// selected.
void writeSheetPart(ZipWriter& zip, SharedStringTable& strings, const SheetTable& sheet, int number,
                    const QString& folder, const QString& shownPath)
{
    SheetPartWriter(zip, strings, sheet, number, folder, shownPath).write();
}

}  // namespace bexil::sheets
