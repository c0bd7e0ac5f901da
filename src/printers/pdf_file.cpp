/*
 * Builds a PDF in memory as one growing byte array, with helpers that format numbers, hex and text
 * for it. reserve() hands out a number before its object is written, so objects can refer to one
 * another in either order. Writing an object stores the buffer's current length as its offset, and
 * finish() turns the offsets into the cross-reference table. finish() moves the buffer out, so it
 * must be the last call.
 */
#include "printers/pdf_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <zlib.h>

namespace bexil::printers::pdf {
QByteArray deflated(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_BEST_SPEED)
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

void appendNumber(QByteArray& out, double value, int decimals)
{
    // Half of the last place: with 3 decimals -0.0004 is below 0.0005 and becomes 0 instead of
    // -0.000.
    const double unit = std::pow(10.0, -decimals) / 2;
    if (!std::isfinite(value) || std::abs(value) < unit) {
        out += '0';
        return;
    }
    char text[48];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        out += '0';
        return;
    }
    const char* last = end;
    // Without decimals there is no point to stop at, and trimming would turn 100 into 1; with them
    // 12.500 becomes 12.5 and 3.000 becomes 3.
    if (decimals > 0) {
        while (last[-1] == '0')
            --last;
        if (last[-1] == '.')
            --last;
    }
    out.append(text, last - text);
}

QByteArray hexDigits(int value, int digits)
{
    // The bit set just above the wanted digits keeps the leading zeros, and mid(1) cuts it off:
    // 0x41 in 4 digits is 10041, then 0041.
    return QByteArray::number(qint64(value) | (qint64(1) << (4 * digits)), 16).mid(1).toUpper();
}

QByteArray textString(const QString& text)
{
    QByteArray hex("<FEFF");
    for (const QChar c : text)
        hex += hexDigits(c.unicode(), 4);
    return hex + '>';
}

PdfFile::PdfFile() { out_ = "%PDF-1.6\n%\xe2\xe3\xcf\xd3\n"; }

int PdfFile::reserve()
{
    // -1 marks a number not written yet; finish() relies on it.
    offsets_.append(-1);
    return int(offsets_.size());
}

void PdfFile::begin(int number)
{
    offsets_[number - 1] = out_.size();
    out_ += QByteArray::number(number) + " 0 obj\n";
}

void PdfFile::write(int number, const QByteArray& body)
{
    begin(number);
    out_ += body;
    out_ += "\nendobj\n";
}

void PdfFile::writeStream(int number, const QByteArray& entries, const QByteArray& data, bool deflate)
{
    const QByteArray packed = deflate ? deflated(data) : QByteArray();
    // Even empty data deflates to a few bytes, so an empty result means zlib failed and the data
    // goes out plain, without a filter.
    if (!packed.isEmpty())
        return writeDeflatedStream(number, entries, packed);
    begin(number);
    out_ += "<<" + entries + "/Length " + QByteArray::number(data.size()) + ">>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
}

void PdfFile::writeDeflatedStream(int number, const QByteArray& entries, const QByteArray& packed)
{
    begin(number);
    out_ += "<<" + entries + "/Length " + QByteArray::number(packed.size()) + "/Filter/FlateDecode>>\nstream\n";
    out_ += packed;
    out_ += "\nendstream\nendobj\n";
}

int PdfFile::add(const QByteArray& body)
{
    const int number = reserve();
    write(number, body);
    return number;
}

QByteArray PdfFile::finish(int catalog, int info)
{
    const qint64 xref = out_.size();
    // Entry 0 heads the list of free objects. Each entry must be exactly 20 bytes, hence the space
    // before the line break.
    out_ += "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets_) {
        char line[24];
        // An object reserved and never written is a free entry.
        std::snprintf(line, sizeof line, offset < 0 ? "0000000000 65535 f \n" : "%010lld 00000 n \n",
                      static_cast<long long>(offset));
        out_ += line;
    }
    out_ += "trailer\n<</Size " + QByteArray::number(offsets_.size() + 1) + "/Root " + QByteArray::number(catalog)
        + " 0 R/Info " + QByteArray::number(info) + " 0 R>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return std::move(out_);
}

}  // namespace bexil::printers::pdf
