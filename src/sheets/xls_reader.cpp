/*
 * Loads a BIFF5 or BIFF8 workbook while the reader is being constructed. The globals part of the
 * stream comes first, because the cells that follow depend on its version, code page and shared
 * strings, and because it tells where each sheet starts. Only the active sheet is then read, its
 * cell records turned into values in a SheetCells store. The query methods answer from that store
 * and a few kept numbers, so damage met in the records is thrown on opening.
 */
#include "sheets/xls_reader.h"

#include "sheets/biff_records.h"
#include "sheets/biff_stream.h"
#include "sheets/ole2_container.h"

#include <QtEndian>
#include <cstring>

namespace bexil::sheets {
namespace {

using namespace biff;

// Numbers in a record are little-endian and may lie at odd addresses, which qFromLittleEndian
// copes with. Nothing here knows where the record ends, so callers check its size first.
quint16 u16(const uchar* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const uchar* p) { return qFromLittleEndian<quint32>(p); }

// The bytes go through an integer to get the host's byte order, then memcpy turns the bits into a
// double without breaking the aliasing rules.
double ieee(const uchar* p)
{
    double v;
    const quint64 bits = qFromLittleEndian<quint64>(p);
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// An RK number: a 30-bit integer or the top of a double, maybe divided by 100.
double rkNumber(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        // The signed shift keeps negative numbers: 0xFFFFFFFE gives -1. With both low bits set,
        // 0xC0E7 (49383) shifts to 12345 and is divided to 123.45.
        v = double(qint32(rk) >> 2);
    } else {
        // The two flag bits are masked off and the rest becomes the upper half of a double whose
        // lower half is zero: 0x3FF00000 gives 1.0.
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    // Covers 0x2A, the code of #N/A itself, as well as codes not listed.
    default: return QStringLiteral("#N/A");
    }
}

// Booleans are handed on as the same words the .xlsx reader uses, so both formats read alike.
CellValue booleanText(bool value) { return CellValue(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); }

// The text code page of a BIFF5 workbook (CODEPAGE record).
QStringDecoder codepageDecoder(quint16 codepage)
{
    QByteArray name;
    switch (codepage) {
    case 367: name = "US-ASCII"; break;
    case 1200: name = "UTF-16LE"; break;
    case 10000:
    case 32768: name = "macintosh"; break;
    case 32769: name = "windows-1252"; break;
    case 65001: name = "UTF-8"; break;
    // Other numbers are looked up by name, 936 as "cp936". Where Qt has no such converter the
    // decoder is invalid and windows-1252 takes its place.
    default: name = "cp" + QByteArray::number(codepage);
    }
    QStringDecoder decoder(name.constData());
    return decoder.isValid() ? std::move(decoder) : QStringDecoder("windows-1252");
}

// Entries stay in the order of their BOUNDSHEET records, which is what active_ indexes.
struct SheetEntry {
    QString name;
    quint32 offset;  // of the sheet's BOF record in the stream
};

class XlsReader : public WorkbookReader {
public:
    XlsReader(const QString& path, const ReadPause& pause)
        : path_(path), pause_(pause), stream_(readWorkbookStream(path, pause).bytes)
    {
        // Fills sheets_ and active_, so the two checks below must pass before sheets_ is indexed.
        readGlobals();
        if (sheets_.empty())
            fail(QStringLiteral("工作簿没有工作表"));
        if (active_ >= int(sheets_.size()))
            fail(QStringLiteral("活动工作表不存在"));
        readSheet(sheets_[std::size_t(active_)].offset);
        cells_.finish();
        // The stream and the shared strings serve only the parsing above; no method called later
        // reads them.
        stream_.clear();
        sst_.clear();
    }

    QStringList sheetNames() const override
    {
        QStringList names;
        for (const SheetEntry& s : sheets_)
            names << s.name;
        return names;
    }
    int activeSheet() const override { return active_; }
    int lastRow() const override { return lastRow_; }
    void readRows(const RowHandler& onRow, int lastColumn) const override
    {
        cells_.forEachRow([&](const SheetRow& row) {
            // Looking at the last cell is enough only because a row's cells are in column order. A
            // row that fits is handed on without a copy.
            if (row.cells.empty() || row.cells.back().column <= lastColumn)
                return onRow(row);
            SheetRow kept{row.number, {}};
            for (const SheetRow::Cell& c : row.cells)
                if (c.column <= lastColumn)
                    kept.cells.push_back(c);
            // A row whose cells all lie right of lastColumn is not handed on at all.
            if (!kept.cells.empty())
                onRow(kept);
        });
    }

private:
    [[noreturn]] void fail(const QString& problem) const { throw WorkbookError::format(path_, problem); }

    // Reads a BOF record at the start of a substream; returns its kind.
    quint16 expectBof(BiffRecords& records)
    {
        BiffRecord r;
        if (!records.next(r) || r.type != kBof || r.size < 4)
            fail(QStringLiteral("不是 Excel 97-2003 或 Excel 95 工作簿"));
        return u16(r.body + 2);
    }

    void readGlobals()
    {
        BiffRecords records(stream_, 0, path_);
        {
            BiffRecord bof;
            if (!records.next(bof) || bof.type != kBof || bof.size < 4 || u16(bof.body + 2) != 0x0005)
                fail(QStringLiteral("不是 Excel 97-2003 或 Excel 95 工作簿"));
            // Decides for every later text whether it is read as BIFF8 Unicode or as bytes in the
            // code page.
            biff8_ = u16(bof.body) >= 0x0600;
        }
        bool windowSeen = false;
        BiffRecord r;
        while (records.next(r)) {
            switch (r.type) {
            // The end record is the only normal way out; running out of records before it means a
            // cut-off file.
            case kEof: return;
            case kFilePass: fail(QStringLiteral("工作簿有密码保护"));
            case kCodepage:
                if (r.size >= 2)
                    codepage_ = codepageDecoder(u16(r.body));
                break;
            case kWindow1:
                // A workbook may have several windows; the first one decides the active tab.
                // Without any, active_ stays 0.
                if (!windowSeen && r.size >= 12) {
                    windowSeen = true;
                    active_ = u16(r.body + 10);
                }
                break;
            case kBoundSheet: readBoundSheet(r, records); break;
            case kSst: readSst(r, records); break;
            default: break;
            }
        }
        fail(QStringLiteral("文件已损坏 (工作簿不完整)"));
    }

    void readBoundSheet(const BiffRecord& r, BiffRecords& records)
    {
        BiffData d(r, records, false);
        const quint32 offset = d.u32();
        d.skip(2);  // visibility, sheet type
        // Sheet names carry an 8-bit length, unlike the 16-bit one of cell texts.
        const quint8 length = d.u8();
        sheets_.push_back({biff8_ ? d.unicodeText(length) : d.byteText(length, codepage_), offset});
    }

    void readSst(const BiffRecord& r, BiffRecords& records)
    {
        BiffData d(r, records);
        d.skip(4);  // total references
        const quint32 unique = d.u32();
        // Each string takes at least three bytes: a count that lies cannot make us reserve more.
        sst_.reserve(std::min<qsizetype>(unique, stream_.size() / 3));
        quint64 read = 0;
        // Strings are appended in file order because cells refer to them by position.
        for (quint32 i = 0; i < unique; ++i) {
            sst_.append(d.unicodeText(d.u16()));
            checkLength(sst_.last());
            pauseNow(read);
        }
    }

    // A LABEL, RSTRING or STRING text: a 16-bit count, then the characters.
    QString labelText(BiffData& d)
    {
        QString text = biff8_ ? d.unicodeText(d.u16()) : d.byteText(d.u16(), codepage_);
        checkLength(text);
        return text;
    }

    void checkLength(const QString& text) const
    {
        // A text of exactly kMaxCellText passes. size() counts UTF-16 code units, so a character
        // outside the basic plane counts as two.
        if (text.size() > kMaxCellText)
            fail(QStringLiteral("单元格的文字超过 %1 个字符，一个单元格容纳不下").arg(kMaxCellText));
    }

    // Lets the caller's window repaint every so many records.
    void pauseNow(quint64& records) const
    {
        // The mask lets every 16,384th call through. The count belongs to the caller and stands
        // still when no callback is set.
        if (pause_ && (++records & 0x3FFF) == 0)
            pause_();
    }

    void add(quint16 row, quint16 column, CellValue value)
    {
        // Records count rows and columns from 0, everything else here from 1. Taking the maximum
        // lets cells come in any row order; blank cells count too.
        lastRow_ = std::max(lastRow_, int(row) + 1);
        cells_.add(row + 1, column + 1, std::move(value));
    }

    void readSheet(quint32 offset)
    {
        BiffRecords records(stream_, offset, path_);
        // Kind 0x0005 is the globals part, so a sheet offset leading there, such as 0, cannot be
        // right.
        if (expectBof(records) == 0x0005)
            fail(QStringLiteral("文件已损坏 (工作表位置无效)"));
        // Starts at 1 for the BOF that expectBof() has just consumed; only the EOF matching that
        // one ends the sheet.
        int depth = 1;
        bool stringPending = false;
        quint16 pendingRow = 0;
        quint16 pendingColumn = 0;
        BiffRecord r;
        quint64 read = 0;
        while (records.next(r)) {
            pauseNow(read);
            if (r.type == kBof) {
                ++depth;  // an embedded chart: its records are not cells of the sheet
                continue;
            }
            if (r.type == kEof && --depth == 0)
                return;
            // Cell records begin with row, column and format index, two bytes each, so the cases
            // below may read those unchecked. STRING has no such start and may be shorter.
            if (depth > 1 || (r.size < 6 && r.type != kString))
                continue;
            const uchar* b = r.body;
            switch (r.type) {
            case kNumber:
                if (r.size >= 14)
                    add(u16(b), u16(b + 2), CellValue(ieee(b + 6)));
                break;
            case kRk:
                if (r.size >= 10)
                    add(u16(b), u16(b + 2), CellValue(rkNumber(u32(b + 6))));
                break;
            case kMulRk:
                // Entries of six bytes (format, RK number) lie between the first column and a
                // closing two-byte last column. A record of 18 bytes has them at 4 and 10, giving
                // two cells.
                for (qsizetype at = 4, column = u16(b + 2); at + 6 <= r.size - 2; at += 6, ++column)
                    add(u16(b), quint16(column), CellValue(rkNumber(u32(b + at + 2))));
                break;
            case kLabelSst:
                if (r.size >= 10) {
                    const quint32 index = u32(b + 6);
                    if (index >= quint32(sst_.size()))
                        fail(QStringLiteral("文件已损坏 (共享字符串索引无效)"));
                    add(u16(b), u16(b + 2), CellValue(sst_[index]));
                }
                break;
            case kLabel:
            case kRString: {
                BiffData d(r, records, false);
                d.skip(6);
                add(u16(b), u16(b + 2), CellValue(labelText(d)));
                break;
            }
            case kBoolErr:
                // Byte 7 tells an error code from a boolean; byte 6 holds either one.
                if (r.size >= 8)
                    add(u16(b), u16(b + 2), b[7] ? CellValue(errorText(b[6])) : booleanText(b[6]));
                break;
            case kBlank: add(u16(b), u16(b + 2), CellValue()); break;
            case kMulBlank:
                // As for MULRK, but with entries of two bytes: a record of 10 bytes gives two
                // blank cells.
                for (qsizetype at = 4, column = u16(b + 2); at + 2 <= r.size - 2; at += 2, ++column)
                    add(u16(b), quint16(column), CellValue());
                break;
            case kFormula:
                // Cleared first, so that a STRING record cannot land in the cell of an earlier
                // formula.
                stringPending = false;
                if (r.size >= 14) {
                    pendingRow = u16(b);
                    pendingColumn = u16(b + 2);
                    stringPending = readFormula(b);
                }
                break;
            case kString:
                // A STRING record names no cell, so its text goes to the formula remembered last.
                // Other records in between leave that cell pending.
                if (stringPending) {
                    BiffData d(r, records);
                    add(pendingRow, pendingColumn, CellValue(labelText(d)));
                    stringPending = false;
                }
                break;
            default: break;
            }
        }
        fail(QStringLiteral("文件已损坏 (工作表不完整)"));
    }

    // Adds the cached result of a FORMULA record; true when it is a text that the
    // STRING record after it holds.
    bool readFormula(const uchar* b)
    {
        const uchar* result = b + 6;
        // A number fills all eight bytes. 0xFFFF at the top marks another kind of result, with its
        // type in byte 0 and its value in byte 2.
        if (u16(result + 6) != 0xFFFF) {
            add(u16(b), u16(b + 2), CellValue(ieee(result)));
            return false;
        }
        switch (result[0]) {
        case 0: return true;
        case 1: add(u16(b), u16(b + 2), booleanText(result[2])); return false;
        case 2: add(u16(b), u16(b + 2), CellValue(errorText(result[2]))); return false;
        // Remaining types become an empty text.
        default: add(u16(b), u16(b + 2), CellValue(QString())); return false;
        }
    }

    QString path_;
    ReadPause pause_;
    QByteArray stream_;
    bool biff8_ = true;
    // Stands for BIFF5 workbooks without a CODEPAGE record; BIFF8 texts do not use it.
    QStringDecoder codepage_ = QStringDecoder("windows-1252");
    std::vector<SheetEntry> sheets_;
    int active_ = 0;
    QStringList sst_;
    SheetCells cells_;
    // Counted from 1; stays 0 when the sheet has no cell record.
    int lastRow_ = 0;
};

}  // namespace

std::unique_ptr<WorkbookReader> openXlsWorkbook(const QString& path, const ReadPause& pause)
{
    return std::make_unique<XlsReader>(path, pause);
}

}  // namespace bexil::sheets
