/*
 * Writes a temporary sibling, flushes it and renames it over the target; any failure before the
 * rename removes the temporary file.
 */
#include "core/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bexil::core {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, unsigned mode)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    // An existing file's permission bits replace the argument: a 0600 file stays 0600 even when
    // 0644 is passed.
    if (::stat(target.constData(), &st) == 0)
        mode = st.st_mode & 07777;
    QByteArray tmp = target + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file as 0600, so the wanted mode is set explicitly.
    bool ok = ::fchmod(fd, mode) == 0;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        p += n;
        left -= n;
    }
    ok = ok && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(tmp.constData());
        return false;
    }
    // Syncing the folder makes the rename itself durable; its result is ignored because the new
    // content is already in place.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    if (const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace bexil::core
