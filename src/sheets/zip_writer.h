#pragma once

#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <string_view>

namespace bexil::sheets {

// A new zip file whose entries are written deflated (RawDeflate) by the caller: each is
// opened, given its raw deflate data in pieces and closed with the CRC-32 and size of
// what was deflated. System errors throw WorkbookError naming `shownPath`.
class ZipWriter {
public:
    ZipWriter(const QString& file, const QString& shownPath);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // `inflatedSize` of 4 GiB or more gives the entry zip64 sizes.
    void openEntry(const char* name, quint64 inflatedSize);
    void writeDeflated(const char* data, qsizetype size);
    void closeEntry(quint64 inflatedSize, quint32 crc);
    // An entry of the pieces one after the other, deflated here.
    void addEntry(const char* name, std::initializer_list<std::string_view> pieces);
    // Writes the central directory. Throws as above.
    void close();

private:
    void check(int result) const;

    QString shownPath_;
    void* zip_ = nullptr;
};

}  // namespace bexil::sheets
