/*
 * Makes temporary files and sees to it that those of a killed run can be found and removed.
 * Unnamed files need no bookkeeping; a TemporaryFile has a name, so a symbolic link in the record
 * folder is made before it and removed after it. removeLeftoverTemporaryFiles() follows the links
 * still there. The record folder is one value for the whole process: set it before the other
 * calls, and clean up before the first TemporaryFile, whose live record would be taken for a
 * leftover.
 */
#include "sheets/temporary_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace bexil::sheets {
namespace {

const QString kPrefix = QStringLiteral(".bexil-tmp-");
// Keeps the whole name within NAME_MAX for names of Chinese characters (3 bytes each).
constexpr int kNameChars = 60;

QString& recordFolder()
{
    static QString folder;
    return folder;
}

QByteArray local(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void throwErrno(int number) { throw std::system_error(number, std::generic_category()); }

}  // namespace

void setTemporaryRecordFolder(const QString& folder)
{
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    recordFolder() = folder;
}

int openAnonymousTemporaryFile()
{
    const QByteArray folder = local(recordFolder().isEmpty() ? QDir::tempPath() : recordFolder());
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    // A file system without unnamed files: a named one, unlinked at once.
    QByteArray name = folder + "/" + local(kPrefix) + "XXXXXX";
    // mkostemp() writes the chosen name into the buffer, where unlink() then finds it.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throwErrno(errno);
    ::unlink(name.constData());
    return fd;
}

bool isTemporaryFileName(const QString& fileName) { return fileName.startsWith(kPrefix); }

TemporaryFile::TemporaryFile(const QString& folder, const QString& name)
{
    const QString& records = recordFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString random = QString::number(QRandomGenerator::system()->generate64(), 36);
        // With 60 characters of 3 bytes the name takes at most 11 + 180 + 1 + 13 = 205 bytes, 13
        // being the most digits a 64-bit number has in base 36.
        const QString path = folder + '/' + kPrefix + name.left(kNameChars) + '.' + random;
        const QString record = records.isEmpty() ? QString() : records + '/' + random;
        // The record first: a process ended at any moment leaves no file without it.
        if (!record.isEmpty() && ::symlink(local(path).constData(), local(record).constData()) != 0) {
            if (errno == EEXIST)
                continue;
            throwErrno(errno);
        }
        const int fd = ::open(local(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Saved first, as unlink() may change errno.
            const int number = errno;
            if (!record.isEmpty())
                ::unlink(local(record).constData());
            // O_EXCL refuses a name already taken; the next attempt draws a new one and makes a
            // new record for it.
            if (number == EEXIST)
                continue;
            throwErrno(number);
        }
        ::close(fd);
        path_ = path;
        record_ = record;
        return;
    }
    throwErrno(EEXIST);
}

TemporaryFile::~TemporaryFile()
{
    // The file goes before its record, so a process ended in between leaves no more than a link to
    // nothing.
    if (!released_)
        ::unlink(local(path_).constData());
    if (!record_.isEmpty())
        ::unlink(local(record_).constData());
}

void TemporaryFile::release()
{
    released_ = true;
    if (!record_.isEmpty())
        ::unlink(local(record_).constData());
    record_.clear();
}

int removeLeftoverTemporaryFiles()
{
    const QString& records = recordFolder();
    if (records.isEmpty())
        return 0;
    int removed = 0;
    const QDir dir(records);
    // QDir::System is needed to list links whose target is gone.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QByteArray record = local(dir.filePath(name));
        char target[PATH_MAX];
        // readlink() adds no terminator, hence the byte kept free for it.
        const ssize_t length = ::readlink(record.constData(), target, sizeof target - 1);
        if (length > 0) {
            target[length] = '\0';
            // Only a file of ours, whatever else a record may name.
            if (isTemporaryFileName(QFileInfo(QFile::decodeName(target)).fileName()) && ::unlink(target) == 0)
                ++removed;
        }
        ::unlink(record.constData());
    }
    return removed;
}

}  // namespace bexil::sheets
