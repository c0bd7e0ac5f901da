/*
 * Converts between plain strings and .xlsx texts, in which _xHHHH_ stands for one UTF-16 code
 * unit. escapeAt alone decides what counts as an escape: decoding uses it to find escapes, and
 * encoding uses it to spot plain text that would be mistaken for one, so what is written reads
 * back unchanged. No state is kept between calls.
 */
#include "sheets/xlsx_escapes.h"

namespace bexil::sheets {
namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The code unit of an escape starting at `at`, or -1.
int escapeAt(QStringView text, qsizetype at)
{
    // The length test comes first, so the indexing after it stays inside the text.
    if (at + 7 > text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return -1;
    int value = 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

void appendEscape(std::string& out, char16_t unit)
{
    static const char hex[] = "0123456789ABCDEF";
    // Four digits from the highest nibble to the lowest, with leading zeros: 0x000D gives _x000D_.
    const char escape[] = {'_', 'x', hex[unit >> 12], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15], hex[unit & 15],
                           '_'};
    out.append(escape, sizeof escape);
}

void appendUtf8(std::string& out, char32_t c)
{
    // Callers pass 0x80 or more, so there is no one-byte form. U+00E9 gives the bytes C3 A9.
    if (c < 0x800) {
        out += char(0xC0 | c >> 6);
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | ((c >> 6) & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
    }
    out += char(0x80 | (c & 0x3F));
}

}  // namespace

QString decodeXlsxEscapes(const QString& text)
{
    qsizetype at = text.indexOf(QLatin1String("_x"));
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        const int value = escapeAt(text, at);
        if (value < 0) {
            // `from` stays where it is, so the text passed over is copied with the next piece.
            at = text.indexOf(QLatin1String("_x"), at + 1);
            continue;
        }
        out.append(QStringView(text).sliced(from, at - from));
        out.append(QChar(char16_t(value)));
        // Resuming after the closing "_" keeps a decoded unit from starting another escape:
        // _x005F_x000D_ becomes the plain text _x000D_.
        from = at + 7;
        at = text.indexOf(QLatin1String("_x"), from);
    }
    out.append(QStringView(text).sliced(from));
    return out;
}

void appendXlsxText(std::string& out, QStringView text)
{
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = units[i];
        if (u >= 0x80) {
            if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1]))
                appendUtf8(out, QChar::surrogateToUcs4(u, units[++i]));
            else if (QChar::isSurrogate(u) || u >= 0xFFFE)
                appendEscape(out, u);
            else
                appendUtf8(out, u);
            continue;
        }
        switch (u) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '_':
            // The text _x0041_ is written as _x005F_x0041_; without this it would read back as
            // "A".
            if (escapeAt(text, i) >= 0)
                appendEscape(out, u);
            else
                out += '_';
            break;
        default:
            // A carriage return is escaped too, since XML parsers turn a bare one into a line
            // feed.
            if (u < 0x20 && u != '\t' && u != '\n')
                appendEscape(out, u);
            else
                out += char(u);
        }
    }
}

}  // namespace bexil::sheets
