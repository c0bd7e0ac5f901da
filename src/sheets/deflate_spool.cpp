/*
 * Compresses data on a second thread into a temporary file and later copies the result to a sink.
 * write() queues pieces, deflatePieces() takes them in order through deflate_, and store() puts
 * the compressed bytes into the file. mutex_ guards the queue, the end flag and the error, with
 * changed_ signalling both ways. An exception on the thread is kept in error_ and thrown again in
 * the caller's thread by write() or end(). finishInto() ends the thread before it reads the file.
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

// Pieces waiting to be deflated before write() waits for the thread.
constexpr size_t kMaxPending = 4;

// Turns a system error into a WorkbookError that names the user's file instead of the temporary
// one.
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
    if (fd_ < 0)
        fail(errno);
    // Started last, since the thread uses the descriptor and deflate_ at once.
    thread_ = std::thread([this] { deflatePieces(); });
}

DeflateSpool::~DeflateSpool()
{
    // end() joins the thread before it throws, so the descriptor is closed only when nothing
    // writes to it any more.
    try {
        end();
    } catch (...) {
        // The entry is given up already: what failed was thrown to its writer or is of no use.
    }
    ::close(fd_);
}

void DeflateSpool::write(std::string_view data)
{
    std::unique_lock lock(mutex_);
    // An error also ends the wait, as a stopped thread would never make room.
    changed_.wait(lock, [this] { return pending_.size() < kMaxPending || error_; });
    if (error_)
        std::rethrow_exception(error_);
    pending_.emplace_back(data);
    changed_.notify_all();
}

void DeflateSpool::deflatePieces()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !pending_.empty() || ended_; });
        // After the end is asked for, the pieces still queued are deflated first.
        if (pending_.empty())
            break;
        std::string piece = std::move(pending_.front());
        pending_.pop_front();
        changed_.notify_all();
        // Deflating without the lock lets the caller queue more meanwhile: up to four pieces wait
        // besides the one in hand.
        lock.unlock();
        try {
            deflate_.write(piece);
        } catch (...) {
            lock.lock();
            error_ = std::current_exception();
            pending_.clear();
            changed_.notify_all();
            return;
        }
        lock.lock();
    }
    lock.unlock();
    try {
        deflate_.syncFlush();
    } catch (...) {
        lock.lock();
        error_ = std::current_exception();
    }
}

void DeflateSpool::end()
{
    // Already joined: a second call, such as the destructor's, does nothing.
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }
    thread_.join();
    // Read without the lock, because the thread is over.
    if (error_)
        std::rethrow_exception(error_);
}

void DeflateSpool::fail(int number) const
{
    throw WorkbookError::system(number ? number : EIO, kWriteAction, shownPath_);
}

void DeflateSpool::store(const char* data, qsizetype size)
{
    // The system may take only part of the data, so the rest is offered again.
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
}

void DeflateSpool::finishInto(const RawDeflate::Sink& out)
{
    end();
    // store() left the position at the end of the file.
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
