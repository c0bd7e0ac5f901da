#include "sheets/zip_archive.h"

#include "sheets/workbook_error.h"

#include <minizip/unzip.h>

namespace bexil::sheets {
namespace {

constexpr int kCaseInsensitive = 2;

}  // namespace

ZipArchive::ZipArchive(const QString& path) : path_(path)
{
    zip_ = unzOpen64(path.toLocal8Bit().constData());
    if (!zip_)
        throw WorkbookError::format(path, QStringLiteral("文件已损坏 (zip)"));
}

ZipArchive::~ZipArchive()
{
    if (zip_)
        unzClose(zip_);
}

bool ZipArchive::contains(const QString& name) const
{
    return unzLocateFile(zip_, name.toUtf8().constData(), kCaseInsensitive) == UNZ_OK;
}

QByteArray ZipArchive::read(const QString& name, qsizetype maxBytes) const
{
    if (!contains(name))
        throw WorkbookError::format(path_, QStringLiteral("缺少 %1").arg(name));
    if (unzOpenCurrentFile(zip_) != UNZ_OK)
        throw WorkbookError::format(path_, QStringLiteral("无法读取 %1").arg(name));
    QByteArray bytes;
    char buffer[65536];
    int n = 0;
    while ((n = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
        if (bytes.size() + n > maxBytes) {
            unzCloseCurrentFile(zip_);
            throw WorkbookError::format(path_, QStringLiteral("%1 太大").arg(name));
        }
        bytes.append(buffer, n);
    }
    // Closing checks the CRC of what was read.
    if (unzCloseCurrentFile(zip_) != UNZ_OK || n < 0)
        throw WorkbookError::format(path_, QStringLiteral("%1 已损坏").arg(name));
    return bytes;
}

}  // namespace bexil::sheets
