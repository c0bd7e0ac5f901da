/*
 * Runs input through zlib and hands the compressed bytes to a sink, while the CRC and size are
 * counted over the uncompressed input. Writing, flushing and finishing share one loop and differ
 * only in the flush mode; no data may be written after finish().
 */
#include "sheets/raw_deflate.h"

#include <new>
#include <zlib.h>

namespace bexil::sheets {
namespace {

z_stream* zstream(void* stream) { return static_cast<z_stream*>(stream); }

}  // namespace

RawDeflate::RawDeflate(Sink sink) : sink_(std::move(sink)), stream_(new z_stream{})
{
    if (deflateInit2(zstream(stream_), Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        // The destructor does not run for an object whose constructor throws, so the stream is
        // freed here.
        delete zstream(stream_);
        throw std::bad_alloc();
    }
}

RawDeflate::~RawDeflate()
{
    deflateEnd(zstream(stream_));
    delete zstream(stream_);
}

void RawDeflate::write(std::string_view data)
{
    crc_ = quint32(crc32_z(crc_, reinterpret_cast<const Bytef*>(data.data()), data.size()));
    size_ += data.size();
    run(data, Z_NO_FLUSH);
}

void RawDeflate::syncFlush() { run({}, Z_SYNC_FLUSH); }

void RawDeflate::finish() { run({}, Z_FINISH); }

void RawDeflate::run(std::string_view data, int flush)
{
    z_stream* s = zstream(stream_);
    s->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s->avail_in = uInt(data.size());
    char out[1 << 16];
    // Z_SYNC_FLUSH and Z_FINISH are done once the output buffer is left with room.
    do {
        s->next_out = reinterpret_cast<Bytef*>(out);
        s->avail_out = sizeof out;
        deflate(s, flush);
        // zlib may hold input back and produce nothing yet; the sink is then not called.
        if (const qsizetype made = qsizetype(sizeof out - s->avail_out); made > 0)
            sink_(out, made);
    } while (s->avail_in > 0 || s->avail_out == 0);
}

quint32 combinedCrc(quint32 first, quint32 second, quint64 secondSize)
{
    return quint32(crc32_combine64(first, second, z_off64_t(secondSize)));
}

}  // namespace bexil::sheets
