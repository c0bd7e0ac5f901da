#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <vector>

namespace bexil::sheets {

// One record of a workbook stream: its type and body (pointing into the stream).
struct BiffRecord {
    quint16 type = 0;
    const uchar* body = nullptr;
    quint16 size = 0;
    qsizetype offset = 0;  // of the record header in the stream
};

// Walks the records of a workbook stream from a given offset. Every read is checked
// against the end of the stream; a record cut short throws `damaged`.
class BiffRecords {
public:
    BiffRecords(const QByteArray& stream, qsizetype from, QString path);

    // The next record; false at the end of the stream.
    bool next(BiffRecord& record);
    // The next record if it is a CONTINUE, otherwise nothing is consumed.
    bool nextContinue(BiffRecord& record);
    [[noreturn]] void fail(const QString& problem) const;
    const QString& path() const { return path_; }

private:
    const uchar* data_;
    qsizetype size_;
    qsizetype pos_;
    QString path_;
};

// The body of a record and the CONTINUE records after it read as one: numbers may
// cross from one record into the next; the characters of a BIFF8 string that go on
// in a CONTINUE record start there with a new flags byte. Reading past the last
// piece fails as a damaged file.
class BiffData {
public:
    // `first` and the CONTINUE records that follow it in `records`.
    BiffData(const BiffRecord& first, BiffRecords& records, bool withContinues = true);

    bool atEnd() const;
    quint8 u8();
    quint16 u16();
    quint32 u32();
    void skip(quint32 bytes);
    // A BIFF8 string body after its character count: flags, runs, characters, runs, extension.
    QString unicodeText(quint32 characters);
    // `count` bytes of text in the workbook's code page (BIFF5).
    QString byteText(quint32 count, QStringDecoder& codepage);

private:
    struct Piece {
        const uchar* data;
        qsizetype size;
    };
    // Moves to the next piece when the current one is used up; false at the end.
    bool ensure();
    [[noreturn]] void fail() const { records_.fail(QStringLiteral("文件已损坏 (记录不完整)")); }

    BiffRecords& records_;
    std::vector<Piece> pieces_;
    std::size_t piece_ = 0;
    qsizetype pos_ = 0;
};

}  // namespace bexil::sheets
