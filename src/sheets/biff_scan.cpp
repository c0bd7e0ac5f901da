/*
 * Reads the records of an .xls workbook stream once, front to back, and collects sheet sizes, the
 * active tab and the cached results of formulas. RecordWalker cuts the stream into records, and
 * Scanner follows the nesting of BOF and EOF to know which sheet a record belongs to. A formula
 * with a text result is completed by a later STRING record. Sizes over the limits throw a
 * WorkbookError, while a cut-off tail just ends the scan, and recordsEnd tells how far it came.
 */
#include "sheets/biff_scan.h"

#include "sheets/biff_records.h"
#include "sheets/workbook_error.h"

#include <cstring>

namespace bexil::sheets {
namespace {

using namespace biff;

// The longest record body of the versions before BIFF8.
constexpr quint16 kMaxRecordBodyBiff5 = 2080;

// All sheets together may claim no more cells than one full BIFF8 sheet.
constexpr quint64 kMaxXlsCells = quint64(kMaxXlsRows) * kMaxXlsColumns;

// Little-endian and without a bounds check, so callers test the size first. The bytes 34 12 read
// as 0x1234.
quint16 u16(const uchar* p) { return quint16(p[0] | p[1] << 8); }
quint32 u32(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }

struct Record {
    quint16 type = 0;
    // Points into the stream without copying, so it is valid only while the stream's bytes stay in
    // place.
    const uchar* body = nullptr;
    quint16 size = 0;
    qsizetype offset = 0;  // of the record header in the stream
};

class RecordWalker {
public:
    RecordWalker(const QByteArray& stream, const WorkbookError& tooLong)
        : data_(reinterpret_cast<const uchar*>(stream.constData())), size_(stream.size()), tooLong_(tooLong)
    {
    }
    qsizetype position() const { return pos_; }
    bool next(Record& r)
    {
        // The header is 4 bytes, type then body size. When the header or the body would run past
        // the end, pos_ stays where it is, so position() is the end of the last whole record.
        if (pos_ + 4 > size_)
            return false;
        r.offset = pos_;
        r.type = u16(data_ + pos_);
        r.size = u16(data_ + pos_ + 2);
        if (pos_ + 4 + r.size > size_)
            return false;
        if (r.size > kMaxRecordBody)
            throw tooLong_;
        r.body = data_ + pos_ + 4;
        pos_ += 4 + r.size;
        return true;
    }
    // The next record if it is a CONTINUE, without consuming anything else.
    bool nextContinue(Record& r)
    {
        // next() moves on past a record of another type too; going back lets the main loop still
        // see it.
        const qsizetype saved = pos_;
        if (next(r) && r.type == kContinue)
            return true;
        pos_ = saved;
        return false;
    }

private:
    const uchar* data_;
    qsizetype size_;
    WorkbookError tooLong_;
    qsizetype pos_ = 0;
};

QString errorText(uchar code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

// The text of a STRING record (BIFF8: character count, flags, characters, the
// characters possibly going on in CONTINUE records, each starting with a flags byte).
QString stringRecordText(const Record& record, RecordWalker& walker, bool biff8)
{
    if (record.size < 2)
        return {};
    const quint16 count = u16(record.body);
    // The smaller of the two lengths keeps the read inside the body: a count of 50 in a 12-byte
    // record gives 10 characters.
    if (!biff8)
        return QString::fromLatin1(reinterpret_cast<const char*>(record.body + 2), qMin<int>(count, record.size - 2));
    if (record.size < 3)
        return {};
    QString text;
    text.reserve(count);
    uchar flags = record.body[2];
    qsizetype pos = 3;
    if (flags & 0x08)
        pos += 2;  // rich-text run count
    if (flags & 0x04)
        pos += 4;  // phonetic data size
    const uchar* body = record.body;
    qsizetype size = record.size;
    Record cont;
    while (text.size() < count) {
        // The character width may change here, even in the middle of a text, as the new flags
        // replace the old. Without a further CONTINUE the text read so far is returned.
        if (pos >= size) {
            if (!walker.nextContinue(cont) || cont.size < 1)
                break;
            body = cont.body;
            size = cont.size;
            flags = body[0];
            pos = 1;
            continue;
        }
        if (flags & 0x01) {
            if (pos + 2 > size)
                break;
            text.append(QChar(u16(body + pos)));
            pos += 2;
        } else {
            // One byte per character holds the low half of the UTF-16 unit; the high half is zero.
            text.append(QChar(body[pos]));
            pos += 1;
        }
    }
    return text;
}

class Scanner {
public:
    Scanner(const QByteArray& stream, const QString& path)
        : walker_(stream, WorkbookError::format(path, QStringLiteral("文件已损坏 (记录过长)"))), path_(path)
    {
    }

    BiffScan run()
    {
        Record r;
        // Points into scan_.sheets, which may move when startSubstream() grows it. That is
        // harmless because the growth happens only at depth 1, where this pointer is set anew.
        BiffSheetScan* sheet = nullptr;
        int depth = 0;
        quint32 pendingString = 0;
        bool stringPending = false;
        while (walker_.next(r)) {
            // The walker knows only the BIFF8 limit. The lower one can be applied only once a BOF
            // has given the version, and biff8_ is true until then.
            if (r.size > (biff8_ ? kMaxRecordBody : kMaxRecordBodyBiff5))
                throw WorkbookError::format(path_, QStringLiteral("文件已损坏 (记录过长)"));
            switch (r.type) {
            case kBof:
                ++depth;
                // Only an outermost BOF selects a sheet. A substream inside a sheet, such as an
                // embedded chart, takes depth to 2, and its EOF returns to the same sheet.
                if (depth == 1)
                    sheet = startSubstream(r);
                break;
            case kEof:
                if (depth > 0 && --depth == 0)
                    sheet = nullptr;
                break;
            case kWindow1:
                // The first WINDOW1 counts. The tab index is the two bytes at 10, hence the 12
                // bytes asked for.
                if (!windowSeen_ && r.size >= 12) {
                    windowSeen_ = true;
                    scan_.activeTab = u16(r.body + 10);
                }
                break;
            case kBoundSheet:
                if (r.size >= 4)
                    sheetOffsets_.push_back(u32(r.body));
                break;
            case kDimensions:
            case kDimensionsBiff2:
                checkDimensions(r, sheet);
                break;
            case kFormula:
                // A new formula ends the wait for the text of the one before, so a late STRING
                // cannot land in the wrong cell.
                stringPending = false;
                if (sheet && depth == 1 && r.size >= 14)
                    stringPending = readFormula(r, *sheet, pendingString);
                break;
            case kString:
            case kStringBiff2:
                // Other record types may stand between the formula and its STRING, since they
                // leave stringPending alone.
                if (stringPending && sheet)
                    sheet->formulaResults.insert(pendingString, CellValue(stringRecordText(r, walker_, biff8_)));
                stringPending = false;
                break;
            default:
                break;
            }
        }
        // A sheet that is listed but has no BOF still gets an empty entry.
        if (scan_.sheets.size() < sheetOffsets_.size())
            scan_.sheets.resize(sheetOffsets_.size());
        scan_.recordsEnd = walker_.position();
        // Moves the result out, so a Scanner is good for one run.
        return std::move(scan_);
    }

private:
    BiffSheetScan* startSubstream(const Record& r)
    {
        if (r.size >= 4) {
            const quint16 version = u16(r.body);
            const quint16 kind = u16(r.body + 2);
            // Until the globals BOF (kind 5) is seen, each BOF sets the version, so a stream
            // holding just a sheet takes it from that sheet.
            if (!globalsSeen_) {
                biff8_ = version >= 0x0600;
                if (kind == 0x0005) {
                    globalsSeen_ = true;
                    return nullptr;
                }
            }
        }
        // A sheet: the BOUNDSHEET entry that points at this BOF, else the next in order.
        std::size_t index = nextSheet_;
        for (std::size_t i = 0; i < sheetOffsets_.size(); ++i) {
            if (sheetOffsets_[i] == quint32(r.offset)) {
                index = i;
                break;
            }
        }
        // A BOF that no entry points at follows the last sheet found: after index 2 it gets 3.
        nextSheet_ = index + 1;
        // Tested before the resize, so the list never grows past 4096 entries.
        if (index >= kMaxSheets)
            throw WorkbookError::format(path_, QStringLiteral("工作表太多"));
        if (scan_.sheets.size() <= index)
            scan_.sheets.resize(index + 1);
        return &scan_.sheets[index];
    }

    void checkDimensions(const Record& r, BiffSheetScan* sheet)
    {
        quint32 rows = 0;
        quint32 columns = 0;
        // The layout is chosen by length: from 14 bytes on the row numbers have 32 bits, from 8
        // bytes 16. Both end values lie one past the last used row or column, so they serve as
        // counts.
        if (r.size >= 14) {
            rows = u32(r.body + 4);
            columns = u16(r.body + 10);
        } else if (r.size >= 8) {
            rows = u16(r.body + 2);
            columns = u16(r.body + 6);
        } else {
            return;
        }
        if (rows > kMaxXlsRows || columns > kMaxXlsColumns)
            throw WorkbookError::format(path_, QStringLiteral("工作表的大小不合理 (%1 行 x %2 列)").arg(rows).arg(columns));
        // The sum runs over all DIMENSIONS records. One sheet of 65536 x 256 reaches the limit of
        // 16777216 exactly and passes; one more cell throws.
        claimedCells_ += quint64(rows) * columns;
        if (claimedCells_ > kMaxXlsCells)
            throw WorkbookError::format(path_, QStringLiteral("工作表的大小不合理"));
        if (sheet) {
            sheet->rows = qMax(sheet->rows, rows);
            sheet->columns = qMax(sheet->columns, columns);
        }
    }

    // Stores the cached result of a FORMULA record; true when it is a text that the
    // following STRING record holds.
    bool readFormula(const Record& r, BiffSheetScan& sheet, quint32& key)
    {
        key = BiffSheetScan::formulaKey(u16(r.body), u16(r.body + 2));
        const uchar* result = r.body + 6;
        // The 8 result bytes are a double unless the top two are 0xFFFF. Then byte 0 gives the
        // kind, and byte 2 the boolean or error code.
        if (u16(result + 6) != 0xFFFF) {
            double number;
            // Copied because the body may start at any offset, where a double could not be read
            // directly.
            std::memcpy(&number, result, sizeof number);
            sheet.formulaResults.insert(key, CellValue(number));
            return false;
        }
        switch (result[0]) {
        case 0:
            // Stored at once, so the cell has a result even if no STRING record comes.
            sheet.formulaResults.insert(key, CellValue(QString()));
            return true;
        case 1:
            sheet.formulaResults.insert(key, CellValue(result[2] ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
            return false;
        case 2:
            sheet.formulaResults.insert(key, CellValue(errorText(result[2])));
            return false;
        default:
            sheet.formulaResults.insert(key, CellValue(QString()));
            return false;
        }
    }

    static constexpr std::size_t kMaxSheets = 4096;

    RecordWalker walker_;
    QString path_;
    BiffScan scan_;
    std::vector<quint32> sheetOffsets_;
    std::size_t nextSheet_ = 0;
    quint64 claimedCells_ = 0;
    bool globalsSeen_ = false;
    bool windowSeen_ = false;
    bool biff8_ = true;
};

}  // namespace

BiffScan scanBiffStream(const QByteArray& stream, const QString& path) { return Scanner(stream, path).run(); }

}  // namespace bexil::sheets
