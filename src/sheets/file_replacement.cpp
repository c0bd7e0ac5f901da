/*
 * Puts a finished file in place of the target by renaming it. The caller fills the file at
 * temporaryPath() and must have written out its own buffers before commit(), which sets the mode,
 * syncs and renames. A failure before the rename leaves the target as it was.
 */
#include "sheets/file_replacement.h"

#include "sheets/temporary_files.h"
#include "sheets/workbook_error.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace bexil::sheets {
namespace {

const QString kWriteAction = QStringLiteral("无法写入");

}  // namespace

FileReplacement::FileReplacement(const QString& path) : path_(path)
{
    const QFileInfo info(path);
    try {
        temporary_ = std::make_unique<TemporaryFile>(info.absolutePath(), info.fileName());
    } catch (const std::system_error& e) {
        throw WorkbookError::system(e.code().value(), kWriteAction, path);
    }
}

FileReplacement::~FileReplacement() = default;

const QString& FileReplacement::temporaryPath() const { return temporary_->path(); }

void FileReplacement::commit()
{
    const QByteArray temporary = QFile::encodeName(temporary_->path());
    const int fd = ::open(temporary.constData(), O_RDONLY);
    if (fd < 0)
        throw WorkbookError::system(errno, kWriteAction, path_);
    // The mask can only be read by setting it, so it is put back at once. With 022 the file gets
    // mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool synced = ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
    // Saved first, as close() may change errno.
    const int syncError = errno;
    ::close(fd);
    if (!synced)
        throw WorkbookError::system(syncError, kWriteAction, path_);
    if (std::rename(temporary.constData(), QFile::encodeName(path_).constData()) != 0)
        throw WorkbookError::system(errno, kWriteAction, path_);
    temporary_->release();
}

}  // namespace bexil::sheets
