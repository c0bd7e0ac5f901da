/*
 * Turns the bytes of a workbook stream into records, and a record with its continuations into one
 * run of values. BiffRecords checks each header and body against the end of the stream before
 * handing out a pointer into it; the bytes are not copied, so the stream must outlive both
 * readers. BiffData takes its CONTINUE records from the same BiffRecords when it is built, which
 * leaves the walk standing after them. Its readers share piece_ and pos_ and cross from piece to
 * piece through ensure().
 */
#include "sheets/biff_stream.h"

#include "sheets/biff_records.h"
#include "sheets/workbook_error.h"

#include <QtEndian>

namespace bexil::sheets {

BiffRecords::BiffRecords(const QByteArray& stream, qsizetype from, QString path)
    : data_(reinterpret_cast<const uchar*>(stream.constData())),
      size_(stream.size()),
      pos_(from),
      path_(std::move(path))
{
    if (from < 0 || from > size_)
        fail(QStringLiteral("文件已损坏 (工作表位置无效)"));
}

bool BiffRecords::next(BiffRecord& record)
{
    if (pos_ >= size_)
        return false;
    if (size_ - pos_ < 4)
        fail(QStringLiteral("文件已损坏 (记录不完整)"));
    record.offset = pos_;
    record.type = qFromLittleEndian<quint16>(data_ + pos_);
    record.size = qFromLittleEndian<quint16>(data_ + pos_ + 2);
    // Compared by subtraction after the four header bytes: with 10 bytes left, a size of 6 fits
    // and 7 fails.
    if (size_ - pos_ - 4 < record.size)
        fail(QStringLiteral("文件已损坏 (记录不完整)"));
    record.body = data_ + pos_ + 4;
    pos_ += 4 + record.size;
    return true;
}

bool BiffRecords::nextContinue(BiffRecord& record)
{
    // A header cut short counts as no CONTINUE here; the following next() reports it.
    if (size_ - pos_ < 4 || qFromLittleEndian<quint16>(data_ + pos_) != biff::kContinue)
        return false;
    return next(record);
}

void BiffRecords::fail(const QString& problem) const { throw WorkbookError::format(path_, problem); }

BiffData::BiffData(const BiffRecord& first, BiffRecords& records, bool withContinues) : records_(records)
{
    pieces_.push_back({first.body, first.size});
    BiffRecord next;
    while (withContinues && records.nextContinue(next))
        pieces_.push_back({next.body, next.size});
}

bool BiffData::ensure()
{
    // A loop, because a record may have an empty body. At the last piece the position stays put,
    // so later calls return false again.
    while (pos_ >= pieces_[piece_].size) {
        if (piece_ + 1 >= pieces_.size())
            return false;
        ++piece_;
        pos_ = 0;
    }
    return true;
}

bool BiffData::atEnd() const
{
    for (std::size_t p = piece_; p < pieces_.size(); ++p)
        if ((p == piece_ ? pieces_[p].size - pos_ : pieces_[p].size) > 0)
            return false;
    return true;
}

quint8 BiffData::u8()
{
    if (!ensure())
        fail();
    return pieces_[piece_].data[pos_++];
}

quint16 BiffData::u16()
{
    const quint16 low = u8();
    // Going through u8() lets a number be split: 0x34 at the end of one piece and 0x12 at the
    // start of the next give 0x1234.
    return quint16(low | u8() << 8);
}

quint32 BiffData::u32()
{
    const quint32 low = u16();
    return low | quint32(u16()) << 16;
}

void BiffData::skip(quint32 bytes)
{
    while (bytes > 0) {
        if (!ensure())
            fail();
        const qsizetype n = std::min<qsizetype>(bytes, pieces_[piece_].size - pos_);
        pos_ += n;
        bytes -= quint32(n);
    }
}

QString BiffData::unicodeText(quint32 characters)
{
    quint8 flags = u8();
    // Both sizes stand before the characters but describe data after them, so they are kept for
    // the skips at the end.
    const quint16 runs = (flags & 0x08) ? u16() : 0;
    const quint32 extension = (flags & 0x04) ? u32() : 0;
    QString text(qsizetype(characters), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    quint32 done = 0;
    bool continued = false;
    while (done < characters) {
        // Tested before ensure(), which does not tell its caller whether it moved to another
        // piece.
        if (pos_ >= pieces_[piece_].size) {
            // The characters go on in the next record, which starts with its own flags.
            if (!ensure())
                fail();
            continued = true;
        }
        if (continued) {
            flags = pieces_[piece_].data[pos_++];
            continued = false;
            // Back to the loop's test, since the piece may hold nothing but its flags byte.
            continue;
        }
        const uchar* from = pieces_[piece_].data + pos_;
        const qsizetype left = pieces_[piece_].size - pos_;
        if (flags & 0x01) {
            const qsizetype n = std::min<qsizetype>(characters - done, left / 2);
            // A two-byte character may not be split: with 5 bytes left and 4 characters to go, two
            // are taken and the odd byte then fails.
            if (n == 0)
                fail();
            qFromLittleEndian<quint16>(from, n, out + done);
            pos_ += 2 * n;
            done += quint32(n);
        } else {
            const qsizetype n = std::min<qsizetype>(characters - done, left);
            for (qsizetype i = 0; i < n; ++i)
                out[done + i] = from[i];
            pos_ += n;
            done += quint32(n);
        }
    }
    skip(4 * quint32(runs));
    skip(extension);
    return text;
}

QString BiffData::byteText(quint32 count, QStringDecoder& codepage)
{
    QByteArray bytes;
    bytes.reserve(count);
    // The bytes are gathered before decoding, so a multi-byte character split between records is
    // decoded whole.
    while (quint32(bytes.size()) < count) {
        if (!ensure())
            fail();
        const qsizetype n = std::min<qsizetype>(count - bytes.size(), pieces_[piece_].size - pos_);
        bytes.append(reinterpret_cast<const char*>(pieces_[piece_].data + pos_), n);
        pos_ += n;
    }
    return codepage.decode(bytes);
}

}  // namespace bexil::sheets
