/*
 * Shows which runs are alive through one-byte locks in a shared file, each at the offset of the
 * run's id. The descriptor that took the lock stays open for the object's lifetime, and closing it
 * releases the byte.
 */
#include "data/run_locks.h"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "data/database.h"

namespace bexil::data {

namespace {

flock byteOf(qint64 id, short type)
{
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(id);
    lock.l_len = 1;
    return lock;
}

}  // namespace

// The upper bound is exclusive, and 0 is never drawn, so own_ can use it for "no id yet".
qint64 newRunId() { return QRandomGenerator::system()->bounded(qint64(1), qint64(1) << 53); }

FileRunLocks::FileRunLocks(QString databasePath) : path_(std::move(databasePath) + QStringLiteral("-runs")) {}

FileRunLocks::~FileRunLocks()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 FileRunLocks::ownRun()
{
    if (own_ != 0)
        return own_;
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const qint64 id = newRunId();
    flock lock = byteOf(id, F_WRLCK);
    // A byte beyond the end of the file can be locked, so nothing need be written.
    if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        // Read before close(), which may change errno.
        const QString reason = qt_error_string(errno);
        if (fd >= 0)
            ::close(fd);
        throw DatabaseError(-1, QStringLiteral("无法建立打印记录的锁文件 %1（%2）").arg(path_, reason));
    }
    fd_ = fd;
    own_ = id;
    return own_;
}

bool FileRunLocks::runEnded(qint64 id) const
{
    // A query through the holding descriptor does not report its own lock, so this run is answered
    // here.
    if (id == own_)
        return false;
    const int fd = fd_ >= 0 ? fd_ : ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;  // no run has held a lock here
    flock lock = byteOf(id, F_WRLCK);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    if (fd != fd_)
        ::close(fd);
    // A query that fails counts as still running.
    return asked && lock.l_type == F_UNLCK;
}

}  // namespace bexil::data
