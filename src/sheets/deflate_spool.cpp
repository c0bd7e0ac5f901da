/*
 * Deflates data into a temporary file and later copies it to a sink. What write() puts in leaves
 * deflate_ through store() and lands in fd_. finishInto() comes after the last write(), since it
 * hands over the file from its start.
 */
#include "sheets/deflate_spool.h"

#include "sheets/workbook_error.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace bexil::sheets {

namespace {

const QString kWriteAction = QStringLiteral("无法写入");

std::unique_ptr<TemporaryFile> temporaryFile(const QString& folder, const QString& name, const QString& shownPath)
{
    try {
        return std::make_unique<TemporaryFile>(folder, name);
    } catch (const std::system_error& e) {
        throw WorkbookError::system(e.code().value(), kWriteAction, shownPath);
    }
}

}  // namespace

DeflateSpool::DeflateSpool(const QString& folder, const QString& name, const QString& shownPath)
    : shownPath_(shownPath),
      file_(temporaryFile(folder, name, shownPath)),
      deflate_([this](const char* data, qsizetype size) { store(data, size); })
{
    fd_ = ::open(QFile::encodeName(file_->path()).constData(), O_RDWR | O_CLOEXEC);
    // A throw here skips the destructor, but there is no descriptor to close yet and the finished
    // members are still destroyed.
    if (fd_ < 0)
        fail(errno);
}

DeflateSpool::~DeflateSpool()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void DeflateSpool::fail(int number) const
{
    throw WorkbookError::system(number ? number : EIO, kWriteAction, shownPath_);
}

void DeflateSpool::store(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A write may take only part of the data, and the loop goes on with the rest; taking
        // nothing at all is reported as a full disk.
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
}

void DeflateSpool::finishInto(const RawDeflate::Sink& out)
{
    // Must come before the rewind: the flush sends held-back bytes through store(), which writes
    // at the current file position.
    deflate_.syncFlush();
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        fail(errno);
    std::vector<char> buffer(1 << 18);
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(errno);
        if (got == 0)
            return;
        out(buffer.data(), got);
    }
}

}  // namespace bexil::sheets
