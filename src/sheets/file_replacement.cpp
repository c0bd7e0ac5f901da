#include "sheets/file_replacement.h"

#include "sheets/workbook_error.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bexil::sheets {
namespace {

const QString kWriteAction = QStringLiteral("无法写入");

}  // namespace

FileReplacement::FileReplacement(const QString& path) : path_(path)
{
    const QFileInfo info(path);
    QByteArray pattern = (info.absolutePath() + "/." + info.fileName() + ".XXXXXX").toLocal8Bit();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw WorkbookError::system(errno, kWriteAction, path);
    ::close(fd);
    temporary_ = QString::fromLocal8Bit(pattern);
}

FileReplacement::~FileReplacement()
{
    if (!committed_)
        ::unlink(temporary_.toLocal8Bit().constData());
}

void FileReplacement::commit()
{
    const QByteArray temporary = temporary_.toLocal8Bit();
    const int fd = ::open(temporary.constData(), O_RDONLY);
    if (fd < 0)
        throw WorkbookError::system(errno, kWriteAction, path_);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool synced = ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!synced)
        throw WorkbookError::system(syncError, kWriteAction, path_);
    if (std::rename(temporary.constData(), path_.toLocal8Bit().constData()) != 0)
        throw WorkbookError::system(errno, kWriteAction, path_);
    committed_ = true;
}

}  // namespace bexil::sheets
