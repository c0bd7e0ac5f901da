#pragma once

#include "sheets/raw_deflate.h"
#include "sheets/temporary_files.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace bexil::sheets {

// A part of a zip entry deflated as it is written and kept in a temporary file until
// the entry can be assembled (what comes before it is known only at its end).
// The deflating is done on a thread of its own while the caller makes the next data;
// a few pieces wait for it at most. System errors throw WorkbookError naming
// `shownPath`, from the write after them or from finishInto.
class DeflateSpool {
public:
    DeflateSpool(const QString& folder, const QString& name, const QString& shownPath);
    ~DeflateSpool();
    DeflateSpool(const DeflateSpool&) = delete;
    DeflateSpool& operator=(const DeflateSpool&) = delete;

    // Hands a copy of `data` to be deflated.
    void write(std::string_view data);
    // Ends the deflate data on a byte boundary (more may follow it in the entry).
    void end();
    // Ends it if not yet done and hands it to `out` in pieces.
    void finishInto(const RawDeflate::Sink& out);

    // Of all that was written; known once it has ended.
    quint32 crc() const { return deflate_.crc(); }
    quint64 size() const { return deflate_.size(); }

private:
    [[noreturn]] void fail(int number) const;
    void store(const char* data, qsizetype size);
    // The thread's loop: deflates the pieces in order until the end is asked for.
    void deflatePieces();

    QString shownPath_;
    std::unique_ptr<TemporaryFile> file_;
    int fd_ = -1;
    RawDeflate deflate_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> pending_;
    bool ended_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace bexil::sheets
