/*
 * Reads zip members through minizip one at a time, since the handle has a single current file.
 * open() checks a member's declared size and returns a source that feeds from readOpen(), which
 * counts the bytes and closes the member at its end; read() drains such a source into one array.
 * Every member draws on the same budget_, so reading one twice costs twice.
 */
#include "sheets/zip_archive.h"

#include "sheets/workbook_error.h"

#include <minizip/unzip.h>

namespace bexil::sheets {
namespace {

constexpr int kCaseInsensitive = 2;

}  // namespace

ZipArchive::ZipArchive(const QString& path, qint64 maxInflatedBytes, ReadPause pause)
    : path_(path), budget_(maxInflatedBytes), pause_(std::move(pause))
{
    zip_ = unzOpen64(path.toLocal8Bit().constData());
    if (!zip_)
        throw WorkbookError::format(path, QStringLiteral("文件已损坏 (zip)"));
}

ZipArchive::~ZipArchive()
{
    if (zip_) {
        if (!open_.isNull())
            unzCloseCurrentFile(zip_);
        unzClose(zip_);
    }
}

void ZipArchive::fail(const QString& problem) const { throw WorkbookError::format(path_, problem); }

bool ZipArchive::contains(const QString& name) const
{
    return unzLocateFile(zip_, name.toUtf8().constData(), kCaseInsensitive) == UNZ_OK;
}

XmlSource ZipArchive::open(const QString& name, qint64 maxBytes)
{
    if (!open_.isNull()) {
        unzCloseCurrentFile(zip_);
        open_ = QString();
    }
    // contains() also makes the member the current file, which the calls below work on.
    if (!contains(name))
        fail(QStringLiteral("缺少 %1").arg(name));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || unzOpenCurrentFile(zip_) != UNZ_OK)
        fail(QStringLiteral("无法读取 %1").arg(name));
    // Set before the size check, so that a refused member is still closed by the next open() or
    // the destructor.
    open_ = name;
    declared_ = qint64(info.uncompressed_size);
    inflated_ = 0;
    // A size beyond qint64 has turned negative. With 100 bytes of budget left, a member declaring
    // 150 is refused before it is inflated.
    if (declared_ < 0 || declared_ > budget_ || declared_ > maxBytes)
        fail(QStringLiteral("%1 解压后太大").arg(name));
    const quint64 generation = ++generation_;
    return [this, generation, name](char* buffer, qsizetype size) {
        if (generation != generation_)
            fail(QStringLiteral("无法读取 %1").arg(name));
        return readOpen(buffer, size);
    };
}

qsizetype ZipArchive::readOpen(char* buffer, qsizetype size)
{
    if (open_.isNull() || size == 0)
        return 0;
    // The cap keeps the count within the int minizip returns.
    const int n = unzReadCurrentFile(zip_, buffer, unsigned(std::min<qsizetype>(size, 1 << 30)));
    if (n < 0)
        fail(QStringLiteral("%1 已损坏").arg(open_));
    inflated_ += n;
    budget_ -= n;
    if (inflated_ > declared_ || budget_ < 0)
        fail(QStringLiteral("%1 解压后太大").arg(open_));
    if (pause_)
        pause_();
    // open_ is cleared before closing, so later reads return 0 and nothing closes the member
    // twice.
    if (n == 0) {
        // Closing checks the CRC of what was read.
        const QString name = std::exchange(open_, QString());
        if (unzCloseCurrentFile(zip_) != UNZ_OK || inflated_ != declared_)
            fail(QStringLiteral("%1 已损坏").arg(name));
    }
    return n;
}

QByteArray ZipArchive::read(const QString& name, qsizetype maxBytes)
{
    const XmlSource source = open(name, maxBytes);
    QByteArray bytes(qsizetype(declared_), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype n = source(bytes.data() + done, bytes.size() - done);
        if (n == 0)
            break;
        done += n;
    }
    // This read sees the end and checks the CRC.
    char probe;
    // An empty member skips the loop and is closed here; one longer than declared yields a byte
    // and fails.
    source(&probe, 1);
    return bytes;
}

}  // namespace bexil::sheets
