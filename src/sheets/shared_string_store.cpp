/*
 * Appends texts as length-prefixed UTF-8 to one growing byte sequence and finds them again by
 * number. The older part of that sequence lies in the file, fileBytes_ long, and the rest in
 * tail_, so an offset below fileBytes_ is read from the file and any other from tail_. append()
 * fills the tail and spills it whole, while at() starts from the nearest block offset before the
 * text and steps over those between.
 */
#include "sheets/shared_string_store.h"

#include "sheets/temporary_files.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace bexil::sheets {
namespace {

[[noreturn]] void throwErrno(int number) { throw std::system_error(number ? number : EIO, std::generic_category()); }

// Low seven bits first, the high bit set on each byte but the last: 300 becomes 0xAC 0x02, a
// length below 128 a single byte.
void appendLength(QByteArray& out, quint64 n)
{
    while (n >= 0x80) {
        out.append(char(n | 0x80));
        n >>= 7;
    }
    out.append(char(n));
}

}  // namespace

SharedStringStore::~SharedStringStore()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The default member initialisers run before the body, so the assignment finds fd_ at -1 and
// closes nothing.
SharedStringStore::SharedStringStore(SharedStringStore&& other) noexcept { *this = std::move(other); }

SharedStringStore& SharedStringStore::operator=(SharedStringStore&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        count_ = std::exchange(other.count_, 0);
        bytes_ = std::exchange(other.bytes_, 0);
        blocks_ = std::move(other.blocks_);
        tail_ = std::move(other.tail_);
        // The -1 keeps the destructor of the emptied store from closing the file that now belongs
        // here.
        fd_ = std::exchange(other.fd_, -1);
        fileBytes_ = std::exchange(other.fileBytes_, 0);
        window_ = std::move(other.window_);
        windowStart_ = other.windowStart_;
    }
    return *this;
}

void SharedStringStore::append(QByteArrayView utf8)
{
    if (count_ % kBlock == 0)
        blocks_.push_back(bytes_);
    const qsizetype before = tail_.size();
    appendLength(tail_, quint64(utf8.size()));
    tail_.append(utf8.data(), utf8.size());
    bytes_ += tail_.size() - before;
    ++count_;
    // Checked once a whole text is in, so a spill ends between two texts; the first comes at 8
    // MiB, later ones at each 64 KiB.
    if (tail_.size() >= (fd_ < 0 ? kMemoryBytes : kWindowBytes))
        spill();
}

void SharedStringStore::spill()
{
    if (fd_ < 0)
        fd_ = openAnonymousTemporaryFile();
    const char* data = tail_.constData();
    qsizetype left = tail_.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd_, data, size_t(left), fileBytes_);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throwErrno(n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
        fileBytes_ += n;
    }
    tail_.resize(0);
}

const char* SharedStringStore::bytesAt(qint64 offset, qsizetype size) const
{
    if (offset >= fileBytes_)
        return tail_.constData() + (offset - fileBytes_);
    // The file is only added to at its end, so a window once read stays good while more texts are
    // appended.
    if (offset >= windowStart_ && offset + size <= windowStart_ + window_.size())
        return window_.constData() + (offset - windowStart_);
    // Texts are read from the file alone: spilled bytes never share a text with the tail.
    const qsizetype want = qsizetype(std::min<qint64>(std::max(size, kWindowBytes), fileBytes_ - offset));
    window_.resize(want);
    qsizetype done = 0;
    while (done < want) {
        const ssize_t n = ::pread(fd_, window_.data() + done, size_t(want - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throwErrno(n < 0 ? errno : EIO);
        done += n;
    }
    windowStart_ = offset;
    return window_.constData();
}

QString SharedStringStore::at(qsizetype index) const
{
    qint64 offset = blocks_[size_t(index / kBlock)];
    // Index 35 starts at blocks_[2], the offset of text 32, and passes over three texts before
    // skip reaches 0.
    for (qsizetype skip = index % kBlock;; --skip) {
        // A length takes at most 10 bytes; the window is refilled where it ends sooner.
        const qsizetype head = qsizetype(std::min<qint64>(10, bytes_ - offset));
        const char* p = bytesAt(offset, head);
        quint64 length = 0;
        int used = 0;
        for (int shift = 0; used < head; shift += 7) {
            const uchar c = uchar(p[used++]);
            length |= quint64(c & 0x7F) << shift;
            if (!(c & 0x80))
                break;
        }
        if (skip == 0)
            return QString::fromUtf8(bytesAt(offset + used, qsizetype(length)), qsizetype(length));
        offset += used + qint64(length);
    }
}

}  // namespace bexil::sheets
