#pragma once

#include "sheets/raw_deflate.h"
#include "sheets/temporary_files.h"

#include <QString>
#include <memory>
#include <string_view>

namespace bexil::sheets {

// A part of a zip entry deflated as it is written and kept in a temporary file until
// the entry can be assembled (what comes before it is known only at its end).
// System errors throw WorkbookError naming `shownPath`.
class DeflateSpool {
public:
    DeflateSpool(const QString& folder, const QString& name, const QString& shownPath);
    ~DeflateSpool();
    DeflateSpool(const DeflateSpool&) = delete;
    DeflateSpool& operator=(const DeflateSpool&) = delete;

    void write(std::string_view data) { deflate_.write(data); }
    // Ends the deflate data on a byte boundary (more may follow it in the entry) and hands
    // it to `out` in pieces.
    void finishInto(const RawDeflate::Sink& out);

    quint32 crc() const { return deflate_.crc(); }
    quint64 size() const { return deflate_.size(); }

private:
    [[noreturn]] void fail(int number) const;
    void store(const char* data, qsizetype size);

    QString shownPath_;
    std::unique_ptr<TemporaryFile> file_;
    int fd_ = -1;
    RawDeflate deflate_;
};

}  // namespace bexil::sheets
