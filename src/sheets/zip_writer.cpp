/*
 * Writes a zip through minizip in raw mode: the entry data arrives already deflated, and minizip
 * adds the headers and the directory. The order is openEntry(), any number of writeDeflated(),
 * closeEntry(), then close() after the last entry; addEntry() runs the first three for small parts
 * held in memory. Each result goes through check(), which turns it into a WorkbookError.
 */
#include "sheets/zip_writer.h"

#include "sheets/raw_deflate.h"
#include "sheets/workbook_error.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <zip.h>

namespace bexil::sheets {
namespace {

const QString kWriteAction = QStringLiteral("无法写入");

zip_fileinfo entryInfo()
{
    const QDateTime now = QDateTime::currentDateTime();
    zip_fileinfo info{};
    info.tmz_date.tm_year = uInt(now.date().year());
    // minizip counts months from 0, so June is 5.
    info.tmz_date.tm_mon = uInt(now.date().month() - 1);
    info.tmz_date.tm_mday = uInt(now.date().day());
    info.tmz_date.tm_hour = uInt(now.time().hour());
    info.tmz_date.tm_min = uInt(now.time().minute());
    info.tmz_date.tm_sec = uInt(now.time().second());
    return info;
}

}  // namespace

ZipWriter::ZipWriter(const QString& file, const QString& shownPath) : shownPath_(shownPath)
{
    // Cleared first so that an error left by an earlier call is not reported; if the call sets
    // none, EIO stands in.
    errno = 0;
    zip_ = zipOpen64(QFile::encodeName(file).constData(), APPEND_STATUS_CREATE);
    if (!zip_)
        throw WorkbookError::system(errno ? errno : EIO, kWriteAction, shownPath_);
}

ZipWriter::~ZipWriter()
{
    // Reached with an open handle only when close() was not called, as after an exception; the
    // result is dropped because a destructor should not throw.
    if (zip_)
        zipClose(zip_, nullptr);
}

// minizip fails with Z_ERRNO where the system refused, errno telling why.
void ZipWriter::check(int result) const
{
    if (result == ZIP_OK)
        return;
    if (result == ZIP_ERRNO)
        throw WorkbookError::system(errno ? errno : EIO, kWriteAction, shownPath_);
    throw WorkbookError(WorkbookError::kFormatError,
                        kWriteAction + ' ' + shownPath_ + QStringLiteral(": zip 错误 %1").arg(result));
}

void ZipWriter::openEntry(const char* name, quint64 inflatedSize)
{
    const zip_fileinfo info = entryInfo();
    errno = 0;
    // The 1 after the level selects raw mode, and the negative window bits mean deflate data
    // without a zlib header. Zip64 starts at 0xFFFFFFFF itself, since the zip format reserves that
    // value in the 32-bit size fields as a marker.
    check(zipOpenNewFileInZip4_64(zip_, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED, 1,
                                  -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0,
                                  inflatedSize >= 0xFFFFFFFFu ? 1 : 0));
}

void ZipWriter::writeDeflated(const char* data, qsizetype size)
{
    errno = 0;
    check(zipWriteInFileInZip(zip_, data, unsigned(size)));
}

void ZipWriter::closeEntry(quint64 inflatedSize, quint32 crc)
{
    errno = 0;
    // In raw mode minizip never sees the original bytes, so their size and CRC have to come from
    // the caller.
    check(zipCloseFileInZipRaw64(zip_, inflatedSize, crc));
}

void ZipWriter::addEntry(const char* name, std::initializer_list<std::string_view> pieces)
{
    // Summed up front because openEntry() must choose the zip64 form before any data is written.
    quint64 size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    openEntry(name, size);
    RawDeflate deflate([this](const char* data, qsizetype bytes) { writeDeflated(data, bytes); });
    for (std::string_view piece : pieces)
        deflate.write(piece);
    // Must come before closeEntry(): what it still hands to the callback belongs in the open
    // entry.
    deflate.finish();
    closeEntry(size, deflate.crc());
}

void ZipWriter::close()
{
    errno = 0;
    const int result = zipClose(zip_, nullptr);
    // zipClose() frees the handle even when it fails, so it is forgotten before check() can throw
    // and the destructor does not close it again.
    zip_ = nullptr;
    check(result);
}

}  // namespace bexil::sheets
