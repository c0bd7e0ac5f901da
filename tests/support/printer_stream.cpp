/*
 * Decodes the raw bytes sent to a printer back into the dots it would print, so that tests can
 * look at labels without one. The first bytes of the stream choose the decoder: PostScript goes
 * through Ghostscript, while ZPL, EPL2 and the ESC raster commands are parsed here. Each label
 * becomes an 8-bit grey image, 0 for ink and 255 for bare paper, with its number of copies. A
 * stream that is not recognised, or that breaks off inside a graphic, gives an empty list rather
 * than part of the labels.
 */
#include "support/printer_stream.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <numeric>

namespace bexil::test {
namespace {

QImage blankDots(int width, int height)
{
    QImage dots(width, height, QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels, and putRow writes only ink, so the paper has to be
    // filled in first.
    dots.fill(255);
    return dots;
}

// One row of bytes, most significant bit first; `inkBit` is the bit value that prints.
void putRow(QImage& dots, int y, const uchar* bytes, int count, bool inkBit)
{
    if (y < 0 || y >= dots.height())
        return;
    uchar* line = dots.scanLine(y);
    // Stops at the image's edge or at the end of the bytes, whichever comes first. The byte 0x80
    // inks x = 0 alone when 1 bits print, and x = 1 to 7 when 0 bits do.
    for (int x = 0; x < dots.width() && x / 8 < count; ++x)
        if (((bytes[x / 8] >> (7 - x % 8)) & 1) == (inkBit ? 1 : 0))
            line[x] = 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lower-case a to f are not accepted as digits, so zplGraphic ends its data at them.
    return -1;
}

// The repeat count of ZPL's compressed graphics: G..Y are 1..19, g..z 20..400.
int repeatValue(char c)
{
    if (c >= 'G' && c <= 'Y')
        return c - 'G' + 1;
    if (c >= 'g' && c <= 'z')
        return (c - 'g' + 1) * 20;
    // Zero means that the character is not a repeat count.
    return 0;
}

// ~DGname,total,perRow,data: hex rows with ZPL compression (repeat counts, ',' ends a
// row with zeros, '!' with ones, ':' repeats the row before).
QImage zplGraphic(const QByteArray& data, int perRow)
{
    const int hexPerRow = perRow * 2;
    QList<QByteArray> rows;
    QByteArray row;
    int repeat = 0;
    // Fills the row up to its full width and stores it. With nothing collected yet, ',' therefore
    // makes a whole blank row.
    auto endRow = [&](char fill) {
        row.append(hexPerRow - row.size() > 0 ? hexPerRow - row.size() : 0, fill);
        rows << row;
        row.clear();
    };
    for (const char c : data) {
        if (c == '\n' || c == '\r')
            continue;
        if (const int n = repeatValue(c)) {
            // Counts add up until a digit uses them: in "hJF" h is 40 and J is 4, so 44 digits F
            // follow.
            repeat += n;
            continue;
        }
        if (c == ',' || c == '!') {
            endRow(c == ',' ? '0' : 'F');
        } else if (c == ':') {
            // With no row before it, ':' stands for a blank one.
            rows << (rows.isEmpty() ? QByteArray(hexPerRow, '0') : rows.last());
        } else if (hexValue(c) >= 0) {
            row.append(repeat ? repeat : 1, c);
            // A run that goes past the end of the row is cut there; the rest does not carry over
            // into the next row.
            if (row.size() >= hexPerRow) {
                rows << row.left(hexPerRow);
                row.clear();
            }
        } else {
            // Another character, such as the '^' of a following command, ends the graphic.
            break;
        }
        // Reached after a digit or a row mark only; the repeat letters skip it with continue, or
        // they could not add up.
        repeat = 0;
    }
    if (!row.isEmpty())
        endRow('0');
    QImage dots = blankDots(perRow * 8, int(rows.size()));
    for (int y = 0; y < rows.size(); ++y) {
        const QByteArray bytes = QByteArray::fromHex(rows[y]);
        putRow(dots, y, reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()), true);
    }
    return dots;
}

QList<PrintedLabel> decodeZpl(const QByteArray& stream)
{
    static const QRegularExpression graphic(R"(~DG[^,]*,(\d+),(\d+),)");
    static const QRegularExpression quantity(R"(\^PQ(\d+))");
    QList<PrintedLabel> labels;
    // Latin-1 maps each byte to one character, so positions found in the text are valid in the
    // byte stream too.
    const QString text = QString::fromLatin1(stream);
    for (auto m = graphic.globalMatch(text); m.hasNext();) {
        const auto hit = m.next();
        const qsizetype start = hit.capturedEnd();
        // The graphic's data runs up to the ^XA that opens the label's format. A graphic without
        // one makes the whole result empty.
        const qsizetype end = text.indexOf("^XA", start);
        if (end < 0)
            return {};
        PrintedLabel label{zplGraphic(stream.mid(start, end - start), hit.captured(2).toInt())};
        // Searched from that ^XA onwards, so a quantity standing before this graphic is not taken.
        // Without a ^PQ the label counts once.
        const auto copies = quantity.match(text, end);
        label.copies = copies.hasMatch() ? copies.captured(1).toInt() : 1;
        labels << label;
    }
    return labels;
}

// Lines of N, q, Q and GWx,y,bytes,rows followed by the raw rows (0 bits print); Pn
// prints the buffer n times.
QList<PrintedLabel> decodeEpl2(const QByteArray& stream)
{
    static const QRegularExpression gw(R"(^GW(\d+),(\d+),(\d+),(\d+)$)");
    struct Block {
        int x, y, bytes, rows;
        QByteArray data;
    };
    QList<PrintedLabel> labels;
    QList<Block> blocks;
    int width = 0;
    qsizetype at = 0;
    while (at < stream.size()) {
        const qsizetype eol = stream.indexOf('\n', at);
        const QByteArray line = stream.mid(at, (eol < 0 ? stream.size() : eol) - at);
        at = eol < 0 ? stream.size() : eol + 1;
        if (const auto m = gw.match(QString::fromLatin1(line)); m.hasMatch()) {
            Block b{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), {}};
            // Taken by length and not by line, because the raw rows may contain the newline byte
            // themselves. Then the position moves past them.
            b.data = stream.mid(at, qsizetype(b.bytes) * b.rows);
            if (b.data.size() < qsizetype(b.bytes) * b.rows)
                return {};
            at += b.data.size();
            blocks << b;
        } else if (line.startsWith('q')) {
            width = line.mid(1).toInt();
        } else if (line.startsWith('N')) {
            blocks.clear();
        } else if (line.startsWith('P') && !blocks.isEmpty()) {
            // The stream's commands read here give no height, so it is that of the lowest block:
            // one at y = 10 with 20 rows needs 30.
            int height = 0;
            for (const Block& b : blocks)
                height = std::max(height, b.y + b.rows);
            QImage dots = blankDots(width > 0 ? width : blocks.first().bytes * 8, height);
            for (const Block& b : blocks)
                for (int r = 0; r < b.rows; ++r) {
                    // Each row is unpacked on its own first, because a block's x need not be a
                    // multiple of 8. Only ink is copied, so overlapping blocks add up instead of
                    // erasing each other.
                    QImage row = blankDots(b.bytes * 8, 1);
                    putRow(row, 0, reinterpret_cast<const uchar*>(b.data.constData()) + qsizetype(r) * b.bytes, b.bytes,
                           false);
                    for (int x = 0; x < row.width() && b.x + x < dots.width(); ++x)
                        if (row.constScanLine(0)[x] == 0)
                            dots.scanLine(b.y + r)[b.x + x] = 0;
                }
            // A P without a readable number counts as one copy.
            labels << PrintedLabel{dots, std::max(1, line.mid(1).toInt())};
            blocks.clear();
        }
    }
    return labels;
}

// ESC commands around raster lines: ESC L (label length), ESC D (bytes a line), SYN and a
// line, ESC f 1 n (n blank lines), ESC E (end of label).
QList<PrintedLabel> decodeDymo(const QByteArray& stream)
{
    QList<PrintedLabel> labels;
    QList<QByteArray> lines;
    int perLine = 0;
    const auto* s = reinterpret_cast<const uchar*>(stream.constData());
    const qsizetype n = stream.size();
    qsizetype i = 0;
    while (i < n) {
        if (s[i] == 0x16) {
            // A raster line needs its length from an earlier ESC D, and all its bytes must be
            // there.
            if (perLine <= 0 || i + 1 + perLine > n)
                return {};
            lines << stream.mid(i + 1, perLine);
            i += 1 + perLine;
            continue;
        }
        if (s[i] != 0x1b || i + 1 >= n)
            return {};
        const uchar command = s[i + 1];
        i += 2;
        switch (command) {
        // Steps back so that the second ESC opens the next command. A run of them is thus eaten
        // one at a time until a real command letter follows.
        case 0x1b: --i; break;  // the reset run of ESCs
        case 'L': i += 2; break;
        case 'D':
            // A stream ending here leaves the length at 0, so a raster line could not be read with
            // it.
            perLine = i < n ? s[i] : 0;
            ++i;
            break;
        case 'q': ++i; break;
        case 'f':
            // s[i] is the fixed 1 and s[i + 1] the number of blank lines, each as long as the
            // current raster line.
            if (i + 1 < n)
                for (int k = 0; k < s[i + 1]; ++k)
                    lines << QByteArray(perLine, '\0');
            i += 2;
            break;
        // Lines become a label only here; those after the last ESC E are dropped.
        case 'E': {
            QImage dots = blankDots(perLine * 8, int(lines.size()));
            for (int y = 0; y < lines.size(); ++y)
                putRow(dots, y, reinterpret_cast<const uchar*>(lines[y].constData()), perLine, true);
            labels << PrintedLabel{dots, 1};
            lines.clear();
            break;
        }
        default: break;  // density and others: no argument
        }
    }
    return labels;
}

QList<PrintedLabel> rasterPostScript(const QByteArray& stream, int dpi)
{
    QTemporaryDir dir;
    QProcess gs;
    gs.start("gs",
             {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pgmraw", "-r" + QString::number(dpi),
              "-sOutputFile=" + dir.filePath("page-%03d.pgm"), "-"});
    gs.write(stream);
    // Ghostscript reads the job from standard input and needs its end to finish.
    gs.closeWriteChannel();
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0)
        return {};
    QList<PrintedLabel> labels;
    for (int page = 1;; ++page) {
        // The number is padded to three digits to match Ghostscript's %03d: page 1 is
        // page-001.pgm. The first missing file ends the loop.
        const QImage grey(dir.filePath(QString("page-%1.pgm").arg(page, 3, 10, QChar('0'))));
        if (grey.isNull())
            break;
        QImage dots = grey.convertToFormat(QImage::Format_Grayscale8);
        // A laser prints a dot or none.
        for (int y = 0; y < dots.height(); ++y) {
            uchar* line = dots.scanLine(y);
            for (int x = 0; x < dots.width(); ++x)
                line[x] = line[x] < 128 ? 0 : 255;
        }
        labels << PrintedLabel{dots, 1};
    }
    return labels;
}

}  // namespace

QList<PrintedLabel> decodePrinterStream(const QByteArray& stream, int dpi)
{
    if (stream.startsWith("%!PS"))
        return rasterPostScript(stream, dpi);
    if (stream.startsWith('~') || stream.startsWith('^'))
        return decodeZpl(stream);
    // Two openings are accepted: a run of ESC bytes, or ESC @ directly.
    if (stream.startsWith("\x1b\x1b") || stream.startsWith("\x1b@"))
        return decodeDymo(stream);
    if (stream.startsWith("\nN\n") || stream.startsWith("N\n"))
        return decodeEpl2(stream);
    return {};
}

int printedLabelCount(const QList<PrintedLabel>& labels)
{
    // Counts paper and not images: labels with 3 copies and 1 copy make 4.
    return std::accumulate(labels.cbegin(), labels.cend(), 0,
                           [](int sum, const PrintedLabel& label) { return sum + label.copies; });
}

qsizetype inkDots(const QImage& dots)
{
    // Reads one byte a pixel, so the image must be 8-bit grey as the decoders here make it; inkOf
    // converts its image first.
    qsizetype ink = 0;
    for (int y = 0; y < dots.height(); ++y) {
        const uchar* line = dots.constScanLine(y);
        for (int x = 0; x < dots.width(); ++x)
            ink += line[x] < 128;
    }
    return ink;
}

}  // namespace bexil::test
