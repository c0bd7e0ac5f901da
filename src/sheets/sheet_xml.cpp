/*
 * Turns the XML of a worksheet part into a sequence of cells, each with its row, column, type and
 * text. SheetHandler follows the element nesting: a start tag resolves the cell's place and
 * empties the buffers, capture_ points at the buffer that takes character data, and the cell's end
 * tag hands cell_ to the callback. The same cell_ is refilled for the next cell, so a callback
 * must copy or move out what it keeps. DimensionHandler serves a separate, short scan that ends
 * before the cells.
 */
#include "sheets/sheet_xml.h"

#include "sheets/shared_strings.h"
#include "sheets/workbook_error.h"
#include "sheets/xlsx_reader.h"

namespace bexil::sheets {
namespace {

bool parseNumber(QByteArrayView digits, int max, int& out)
{
    // Nine digits give at most 999999999, which an int holds, so the loop cannot overflow.
    if (digits.isEmpty() || digits.size() > 9)
        return false;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > max)
        return false;
    out = n;
    return true;
}

// "B12" -> column 2, row 12.
bool parseReference(QByteArrayView ref, int& row, int& column)
{
    qsizetype i = 0;
    int c = 0;
    for (; i < ref.size(); ++i) {
        const char ch = ref[i];
        const int letter = (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 1 : (ch >= 'a' && ch <= 'z') ? ch - 'a' + 1 : 0;
        if (letter == 0)
            break;
        // Letters act as base-26 digits from 1 to 26: "AB" gives 1 * 26 + 2 = 28, "XFD" gives
        // 16384. Testing the limit inside the loop keeps c from overflowing on a long run of
        // letters.
        c = c * 26 + letter;
        if (c > kMaxXlsxColumns)
            return false;
    }
    // Both outputs change only when the whole reference is valid, as the row is written by the
    // last check that can fail.
    if (c == 0 || !parseNumber(ref.sliced(i), kMaxXlsxRows, row))
        return false;
    column = c;
    return true;
}

class SheetHandler : public XmlHandler {
public:
    SheetHandler(const QString& path, const std::function<void(SheetXmlCell&)>& onCell) : path_(path), onCell_(onCell)
    {
    }

    int lastRow() const { return lastRow_; }

    void startElement(QByteArrayView name, const XmlAttributes& attributes) override
    {
        if (nameIs(name, "row")) {
            const QByteArrayView r = attributes.value("r");
            if (r.isEmpty())
                ++row_;
            else if (!parseNumber(r, kMaxXlsxRows, row_))
                fail("row number out of range");
            if (row_ > kMaxXlsxRows)
                fail("row number out of range");
            lastRow_ = std::max(lastRow_, row_);
            column_ = 0;
        } else if (nameIs(name, "c")) {
            // row_ is 0 until the first row element, while rows count from 1. A reference on the
            // cell replaces this value but leaves row_ alone, so later rows still count on from
            // the row element.
            cell_.row = std::max(row_, 1);
            const QByteArrayView r = attributes.value("r");
            if (r.isEmpty()) {
                cell_.column = ++column_;
                if (column_ > kMaxXlsxColumns)
                    fail("column out of range");
            } else if (parseReference(r, cell_.row, cell_.column)) {
                // The next cell without a reference continues from here: after C5 it takes column
                // 4.
                column_ = cell_.column;
            } else {
                fail("cell reference out of range");
            }
            // Emptied, not freed: the buffers serve every cell.
            type_.resize(0);
            // Copied, since the attributes come with the start tag and the cell goes out at its
            // end tag, where cell_.type is pointed at this copy.
            type_.append(attributes.value("t"));
            cell_.value.resize(0);
            cell_.inlineText = QString();
            inlineText_.resize(0);
            inCell_ = true;
        } else if (!inCell_) {
            return;
        } else if (nameIs(name, "v")) {
            capture_ = &cell_.value;
        } else if (nameIs(name, "is")) {
            inInline_ = true;
        } else if (nameIs(name, "rPh")) {
            ++phonetic_;
        } else if (nameIs(name, "t") && inInline_ && phonetic_ == 0) {
            // Each run of a rich text has its own t element; all append to this one buffer, which
            // joins them.
            capture_ = &inlineText_;
        }
    }

    void endElement(QByteArrayView name) override
    {
        if (nameIs(name, "v") || nameIs(name, "t")) {
            capture_ = nullptr;
        } else if (nameIs(name, "rPh")) {
            phonetic_ = std::max(0, phonetic_ - 1);
        } else if (nameIs(name, "is")) {
            inInline_ = false;
            phonetic_ = 0;
            cell_.inlineText = QString::fromUtf8(inlineText_);
        } else if (nameIs(name, "c") && inCell_) {
            inCell_ = false;
            inInline_ = false;
            capture_ = nullptr;
            lastRow_ = std::max(lastRow_, cell_.row);
            cell_.type = type_;
            onCell_(cell_);
        }
    }

    bool wantsText() const override { return capture_ != nullptr; }
    // Needs capture_ to be set, which is what wantsText() reports to the scanner.
    void text(QByteArrayView utf8) override
    {
        // Refused as soon as it is read: a cell's text of any length would be held whole.
        if (capture_->size() + utf8.size() > kMaxCellTextBytes)
            throw WorkbookError::format(path_, cellTooLong(cell_.row, cell_.column));
        capture_->append(utf8);
    }

private:
    [[noreturn]] void fail(const char* problem) const
    {
        throw WorkbookError::format(path_, QStringLiteral("工作表 XML 无效: %1").arg(QLatin1String(problem)));
    }

    QString path_;
    const std::function<void(SheetXmlCell&)>& onCell_;
    SheetXmlCell cell_;
    QByteArray type_;
    QByteArray inlineText_;
    QByteArray* capture_ = nullptr;
    bool inCell_ = false;
    bool inInline_ = false;
    int phonetic_ = 0;
    int row_ = 0;
    int column_ = 0;
    int lastRow_ = 0;
};

// Reads the <dimension> and stops at the sheet's data.
class DimensionHandler : public XmlHandler {
public:
    struct Done {};
    int lastRow = 0;

    void startElement(QByteArrayView name, const XmlAttributes& attributes) override
    {
        if (nameIs(name, "dimension")) {
            const QByteArrayView ref = attributes.value("ref");
            int column = 0;
            // For "A1:D20" the part after the colon gives 20; without a colon indexOf() is -1 and
            // the whole "A1" is parsed.
            if (!parseReference(ref.sliced(ref.indexOf(':') + 1), lastRow, column))
                lastRow = 0;
        } else if (nameIs(name, "sheetData")) {
            // Throwing is the way out of scanXml() before it gets to the cells.
            // sheetDimensionLastRow() catches this and still has the value, as its handler lives
            // outside the try block.
            throw Done{};
        }
    }
    void endElement(QByteArrayView) override {}
    bool wantsText() const override { return false; }
    void text(QByteArrayView) override {}
};

}  // namespace

QString cellTooLong(int row, int column)
{
    return QStringLiteral("第 %1 行第 %2 列的文字超过 %3 个字符，一个单元格容纳不下")
        .arg(row)
        .arg(column)
        .arg(kMaxCellText);
}

int sheetDimensionLastRow(const XmlSource& source, const QString& path)
{
    DimensionHandler handler;
    try {
        scanXml(source, path, handler);
    } catch (const DimensionHandler::Done&) {
    }
    return handler.lastRow;
}

int scanSheetXml(const XmlSource& source, const QString& path, const std::function<void(SheetXmlCell&)>& onCell)
{
    SheetHandler handler(path, onCell);
    scanXml(source, path, handler);
    return handler.lastRow();
}

}  // namespace bexil::sheets
