/*
 * Builds a BIFF8 workbook stream in memory and hands it to the OLE2 container writer. The sheets
 * are built before the globals although they follow them in the stream, because building them
 * fills the shared string table that the globals contain. The sheet offsets in the globals are
 * written as zero and patched once the globals have their final size. Cells refer to fonts,
 * formats and strings by position, so the order in which those records are written has to agree
 * with the constants and with the string table.
 */
#include "sheets/xls_writer.h"

#include "sheets/biff_records.h"
#include "sheets/column_width.h"
#include "sheets/ole2_container.h"
#include "sheets/sheet_limits.h"

#include <QHash>

#include <cstring>

namespace bexil::sheets {
namespace {

using namespace biff;

// These four are positions among the XF records of biff8WorkbookStream: fifteen style XFs take 0
// to 14, then come cell, heading, date and time. Adding or moving an XF record there means
// changing them here.
constexpr quint16 kCellXf = 15;
constexpr quint16 kHeadingXf = 16;
constexpr quint16 kDateXf = 17;
constexpr quint16 kTimeXf = 18;
constexpr quint16 kDateFormatIndex = 164;  // the first index of a workbook's own formats
constexpr quint16 kBoldFont = 5;           // font index 4 does not exist in BIFF
constexpr quint16 kSkyBlue = 40;           // palette entry of colour index 33 (RGB 00CCFF)
constexpr quint16 kBlack = 8;

// Appends values low byte first, so 0x0600 becomes 00 06. Each method returns the object for
// chaining, and callers copy `b` out within the same expression, before the temporary is gone.
class Bytes {
public:
    Bytes& u8(quint8 v)
    {
        b.append(char(v));
        return *this;
    }
    Bytes& u16(quint16 v) { return u8(quint8(v)).u8(quint8(v >> 8)); }
    Bytes& u32(quint32 v) { return u16(quint16(v)).u16(quint16(v >> 16)); }
    Bytes& f64(double v)
    {
        char raw[8];
        std::memcpy(raw, &v, 8);
        b.append(raw, 8);
        return *this;
    }
    Bytes& utf16(const QString& s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    // A short Unicode string: 8-bit count, flags, UTF-16 characters.
    Bytes& shortString(const QString& s) { return u8(quint8(s.size())).u8(1).utf16(s); }
    QByteArray b;
};

class Stream {
public:
    // Returns where the record's four-byte header starts, so a field of the body lies at that
    // position plus 4 plus its offset. The size field has 16 bits, so a longer body has to be
    // split by the caller.
    qsizetype record(quint16 type, const QByteArray& body)
    {
        const qsizetype at = out.b.size();
        out.u16(type).u16(quint16(body.size()));
        out.b.append(body);
        return at;
    }
    qsizetype size() const { return out.b.size(); }
    // Overwrites four bytes already written, low byte first like u32, without changing the size.
    void patchU32(qsizetype at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            out.b[at + i] = char(v >> (8 * i));
    }
    Bytes out;
};

QByteArray bof(quint16 kind) { return Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06).b; }

QByteArray font(bool bold)
{
    return Bytes()
        .u16(220)
        .u16(0)
        .u16(0x7FFF)
        .u16(bold ? 700 : 400)
        .u16(0)
        .u8(0)
        .u8(0)
        .u8(134)
        .u8(0)
        .shortString(QStringLiteral("宋体"))
        .b;
}

QByteArray styleXf(quint8 usedAttributes)
{
    return Bytes().u16(0).u16(0).u16(0xFFF5).u8(0x20).u8(0).u8(0).u8(usedAttributes).u32(0).u32(0).u16(0x20C0).b;
}

// A cell XF of the default font, in number format `format` (0: General).
QByteArray cellXf(quint16 format = 0)
{
    // Marks the number format as the cell's own only when one is given; format 0 leaves the mark
    // out.
    const quint8 used = format ? 0x04 : 0;  // number format
    return Bytes().u16(0).u16(format).u16(0x0001).u8(0x20).u8(0).u8(0).u8(used).u32(0).u32(0).u16(0x20C0).b;
}

// A FORMAT record: the workbook's own number format `code` under `index`.
QByteArray numberFormat(quint16 index, const char* code)
{
    const QString text = QString::fromLatin1(code);
    return Bytes().u16(index).u16(quint16(text.size())).u8(1).utf16(text).b;
}

quint16 xfOf(const CellValue& value)
{
    switch (value.kind()) {
    case CellValue::Kind::Date: return kDateXf;
    case CellValue::Kind::Time: return kTimeXf;
    default: return kCellXf;
    }
}

// Bold font, thin black border on all four sides, solid sky-blue fill.
QByteArray headingXf()
{
    const quint32 thinAllSides = 0x1111;
    // The low 16 bits hold one line style for each side, four bits apiece; the colours of two
    // sides follow at bits 16 and 23, and those of the other two open the next field.
    const quint32 border1 = thinAllSides | quint32(kBlack) << 16 | quint32(kBlack) << 23;
    const quint32 border2 = quint32(kBlack) | quint32(kBlack) << 7 | quint32(1) << 26;  // fill pattern 1: solid
    // The fill colour sits in the low seven bits and 65 in the seven above: 40 | 65 << 7 is
    // 0x20A8.
    const quint16 fill = quint16(kSkyBlue | 65 << 7);
    const quint8 used = 0x08 | 0x20 | 0x40;  // font, border, pattern
    return Bytes()
        .u16(kBoldFont)
        .u16(0)
        .u16(0x0001)
        .u8(0x20)
        .u8(0)
        .u8(0)
        .u8(used)
        .u32(border1)
        .u32(border2)
        .u16(fill)
        .b;
}

// The shared string table: every distinct text once, split into CONTINUE records.
class SharedStrings {
public:
    // Counts every use but stores a text once: "a", "b", "a" give 0, 1, 0, with a total of 3 and
    // two strings. The index handed out is final, since strings are only ever appended.
    quint32 indexOf(const QString& text)
    {
        ++total_;
        const auto it = index_.constFind(text);
        if (it != index_.constEnd())
            return *it;
        const quint32 i = quint32(strings_.size());
        index_.insert(text, i);
        strings_.append(text);
        return i;
    }

    void write(Stream& stream) const
    {
        // Both counts are taken here, so write must come after the last indexOf call.
        QList<QByteArray> records{Bytes().u32(total_).u32(quint32(strings_.size())).b};
        for (const QString& s : strings_) {
            // A text that fits into a record of its own is not split.
            const qsizetype bytes = 3 + 2 * s.size();
            const qsizetype room = kMaxRecordBody - records.last().size();
            // Five bytes are the three of the header and one character, so a header is never cut
            // or left alone at the end of a record. A text of 10 characters takes 23 bytes: with
            // 20 left it starts a new record. A text too long for any single record starts in the
            // room there is.
            if (room < 5 || (bytes > room && bytes <= kMaxRecordBody))
                records.append(QByteArray());
            Bytes header;
            header.u16(quint16(s.size())).u8(1);
            records.last().append(header.b);
            qsizetype done = 0;
            while (done < s.size()) {
                // Counted in characters, unlike the bytes of the outer variable of the same name.
                // Rounding down keeps both bytes of a character in one record; an odd byte left
                // over stays unused.
                qsizetype room = (kMaxRecordBody - records.last().size()) / 2;
                if (room == 0) {
                    records.append(QByteArray(1, '\x01'));  // a continued string repeats its flags
                    room = (kMaxRecordBody - 1) / 2;
                }
                const qsizetype n = std::min(room, s.size() - done);
                records.last().append(Bytes().utf16(s.mid(done, n)).b);
                done += n;
            }
        }
        for (qsizetype i = 0; i < records.size(); ++i)
            stream.record(i == 0 ? kSst : kContinue, records[i]);
    }

private:
    QHash<QString, quint32> index_;
    QStringList strings_;
    quint32 total_ = 0;
};

// Empty values are written only for headings, as BLANK records, so that a heading without text
// still shows its fill and border. In data rows they leave no record, and empty texts never enter
// the string table.
void writeCell(Stream& stream, SharedStrings& strings, quint16 row, quint16 column, quint16 xf, const CellValue& value)
{
    if (value.isNumber() || value.isDateOrTime())
        stream.record(kNumber, Bytes().u16(row).u16(column).u16(xf).f64(value.number()).b);
    else if (value.isText() && !value.text().isEmpty())
        stream.record(kLabelSst, Bytes().u16(row).u16(column).u16(xf).u32(strings.indexOf(value.text())).b);
    else if (xf == kHeadingXf)
        stream.record(kBlank, Bytes().u16(row).u16(column).u16(xf).b);
}

// COLINFO holds the width in 1/256 of a character including the cell padding of 5
// pixels (7 pixels a character), as Excel stores a width it shows as `characters`.
quint16 storedColumnWidth(double characters)
{
    // A width of 10 characters is 70 + 5 = 75 pixels, stored as 75 * 256 / 7 = 2742. The cap keeps
    // a huge width from wrapping in the 16-bit field.
    const int pixels = int(characters * 7 + 0.5) + 5;
    return quint16(std::min(pixels * 256 / 7, 0xFFFF));
}

QByteArray sheetStream(const SheetTable& sheet, const QString& shownPath, SharedStrings& strings, bool first)
{
    // The cells first: the column widths and the dimensions before them need every row.
    Stream cells;
    for (int c = 0; c < sheet.headings.size(); ++c)
        writeCell(cells, strings, 0, quint16(c), kHeadingXf, CellValue(sheet.headings[c]));
    ColumnWidths widths(sheet.headings);
    qsizetype rows = 0;
    // Cells and widths are gathered in the same pass because a feed yields its rows only once.
    // Data row r goes to sheet row r + 1, below the headings.
    forEachSheetRow(sheet, WorkbookFormat::Xls, shownPath, [&](qsizetype r, const QList<CellValue>& row) {
        for (qsizetype c = 0; c < row.size(); ++c)
            writeCell(cells, strings, quint16(r + 1), quint16(c), xfOf(row[c]), row[c]);
        widths.add(row);
        rows = r + 1;
    });

    Stream s;
    s.record(kBof, bof(0x0010));
    const QList<double> fitted = widths.fitted();
    const int columns = int(fitted.size());
    for (int c = 0; c < columns; ++c) {
        const quint16 width = storedColumnWidth(fitted[c]);
        s.record(kColInfo, Bytes().u16(quint16(c)).u16(quint16(c)).u16(width).u16(kCellXf).u16(0).u16(0).b);
    }
    // The upper bounds are one past the last row and column: three data rows and the heading
    // occupy rows 0 to 3, so 4 is written.
    s.record(kDimensions, Bytes().u32(0).u32(quint32(rows + 1)).u16(0).u16(quint16(columns)).u16(0).b);
    // The finished cell records hold no stream positions, so they can be appended behind the
    // records that had to wait for them.
    s.out.b.append(cells.out.b);
    const quint16 flags = first ? 0x06B6 : 0x00B6;  // the first sheet selected and shown
    s.record(kWindow2, Bytes().u16(flags).u16(0).u16(0).u32(64).u16(0).u16(0).u32(0).b);
    s.record(kEof, {});
    return s.out.b;
}

}  // namespace

QByteArray biff8WorkbookStream(const QList<SheetTable>& sheets, const QString& shownPath)
{
    SharedStrings strings;
    QList<QByteArray> sheetStreams;
    for (qsizetype i = 0; i < sheets.size(); ++i)
        sheetStreams.append(sheetStream(sheets[i], shownPath, strings, i == 0));

    Stream g;
    g.record(kBof, bof(0x0005));
    g.record(kCodepage, Bytes().u16(1200).b);
    // The sixth value, at offset 10 of the body, is the active tab. It is 0, in line with
    // sheetStream marking the first sheet as selected.
    g.record(kWindow1, Bytes().u16(0).u16(0).u16(0x25BC).u16(0x1572).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).b);
    // Four plain fonts take the indexes 0 to 3; as 4 is skipped, the bold one written next is
    // number 5, kBoldFont.
    for (int i = 0; i < 4; ++i)
        g.record(kFont, font(false));
    g.record(kFont, font(true));
    g.record(kFormat, numberFormat(kDateFormatIndex, kDateFormat));
    g.record(kXf, styleXf(0));
    for (int i = 1; i < 15; ++i)
        g.record(kXf, styleXf(0xF4));
    g.record(kXf, cellXf());
    g.record(kXf, headingXf());
    g.record(kXf, cellXf(kDateFormatIndex));
    g.record(kXf, cellXf(kBuiltInTimeFormat));
    g.record(kStyle, Bytes().u16(0x8000).u8(0).u8(0xFF).b);
    QList<qsizetype> sheetOffsetAt;
    // The offset is the first field of the body, so its place is the record's start plus the four
    // header bytes. The zero holds that place for now.
    for (const SheetTable& sheet : sheets)
        sheetOffsetAt.append(g.record(kBoundSheet, Bytes().u32(0).u16(0).shortString(sheet.name).b) + 4);
    strings.write(g);
    g.record(kEof, {});

    // The globals are complete here, so the first sheet starts at their size and each further one
    // after the sheets before it. With globals of 3000 bytes and a first sheet of 500, the offsets
    // are 3000 and 3500.
    qsizetype offset = g.size();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        g.patchU32(sheetOffsetAt[i], quint32(offset));
        offset += sheetStreams[i].size();
    }
    QByteArray stream = g.out.b;
    // Appended in the order used for the offsets above; a different order would send them to the
    // wrong sheets.
    for (const QByteArray& s : sheetStreams)
        stream.append(s);
    // Excel expects a workbook stream of at least 4096 bytes (a regular, not a mini stream).
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    return stream;
}

void writeXlsFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets)
{
    writeWorkbookContainer(file, shownPath, {"Workbook", biff8WorkbookStream(sheets, shownPath)});
}

}  // namespace bexil::sheets
