#pragma once

#include <QtGlobal>
#include <functional>
#include <string_view>

namespace bexil::sheets {

// Compresses a stream into raw deflate data (no zlib or gzip wrapper) at the fastest
// level, keeping the CRC-32 and size of what went in. Streams ended with syncFlush()
// stop on a byte boundary without a last block, so another stream's data may follow
// them directly in one zip entry.
class RawDeflate {
public:
    // Receives the compressed bytes as they come.
    using Sink = std::function<void(const char* data, qsizetype size)>;

    explicit RawDeflate(Sink sink);
    ~RawDeflate();
    RawDeflate(const RawDeflate&) = delete;
    RawDeflate& operator=(const RawDeflate&) = delete;

    void write(std::string_view data);
    // Ends the stream so that more deflate data can follow it.
    void syncFlush();
    // Ends the stream with its last block.
    void finish();

    quint32 crc() const { return crc_; }
    quint64 size() const { return size_; }

private:
    void run(std::string_view data, int flush);

    Sink sink_;
    void* stream_;
    quint32 crc_ = 0;
    quint64 size_ = 0;
};

// The CRC-32 of two pieces one after the other, from theirs and the second's size.
quint32 combinedCrc(quint32 first, quint32 second, quint64 secondSize);

}  // namespace bexil::sheets
