#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace bexil::sheets {

// The shared strings of a workbook being read, kept in little memory whatever their
// number: each text as UTF-8 behind its length, one offset for every kBlock texts, and
// the texts in memory only up to kMemoryBytes, after that in an anonymous temporary file
// (gone with the process). Lookups read the file through a small window, fastest in
// ascending order, as a sheet's rows use them.
class SharedStringStore {
public:
    static constexpr qsizetype kMemoryBytes = qsizetype(8) << 20;

    SharedStringStore() = default;
    ~SharedStringStore();
    SharedStringStore(SharedStringStore&& other) noexcept;
    SharedStringStore& operator=(SharedStringStore&& other) noexcept;

    // Throws std::system_error when the temporary file cannot be written.
    void append(QByteArrayView utf8);
    qsizetype size() const { return count_; }
    // The text at `index` (0 <= index < size()). Throws std::system_error when the file cannot be read.
    QString at(qsizetype index) const;

private:
    static constexpr qsizetype kBlock = 16;
    static constexpr qsizetype kWindowBytes = qsizetype(64) << 10;

    void spill();
    // The bytes [offset, offset + size) of the store, valid until the next call.
    const char* bytesAt(qint64 offset, qsizetype size) const;

    qsizetype count_ = 0;
    qint64 bytes_ = 0;            // all the store holds
    std::vector<qint64> blocks_;  // offset of texts 0, kBlock, 2 kBlock, ...
    QByteArray tail_;             // the bytes after those in the file
    int fd_ = -1;                 // the file, once spilled
    qint64 fileBytes_ = 0;        // bytes in the file
    mutable QByteArray window_;   // bytes of the file read last
    mutable qint64 windowStart_ = 0;
};

}  // namespace bexil::sheets
