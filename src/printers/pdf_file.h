#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace bexil::printers::pdf {

// Appends a number as PDF writes it: fixed point, at most `decimals` places, no
// trailing zeros, "0" for anything that rounds to nothing.
void appendNumber(QByteArray& out, double value, int decimals = 3);

// `value` in upper-case hex, `digits` digits with leading zeros.
QByteArray hexDigits(int value, int digits);

// A text string (a title) as UTF-16 with its byte-order mark, in hex.
QByteArray textString(const QString& text);

// `data` deflated at the fastest level (a job's document is read once, by the spooler on
// this machine); empty when zlib fails.
QByteArray deflated(const QByteArray& data);

// A PDF file written front to back: numbered objects, their offsets, the
// cross-reference table and the trailer at the end.
class PdfFile {
public:
    PdfFile();

    // A number for an object that is written later.
    int reserve();
    // Writes object `number` (from reserve()) with the given body (a dictionary, an array).
    void write(int number, const QByteArray& body);
    // Writes a stream object: the dictionary's entries besides /Length and /Filter, and
    // the data, deflated when `deflate`.
    void writeStream(int number, const QByteArray& entries, const QByteArray& data, bool deflate);
    // Writes a stream object of data deflated already (deflated()).
    void writeDeflatedStream(int number, const QByteArray& entries, const QByteArray& packed);
    int add(const QByteArray& body);

    // The whole file; the catalog and the information dictionary must have been written.
    QByteArray finish(int catalog, int info);

private:
    void begin(int number);
    QByteArray out_;
    QList<qint64> offsets_;  // by object number - 1
};

}  // namespace bexil::printers::pdf
