/*
 * Reads and changes INI text held in memory as a list of raw lines, with thin wrappers that fetch
 * the bytes from disk and write them back. Both reading and writing go through split, which strips
 * line ends and notes the encoding, and locate, which finds section and key by index into that
 * list. Reading then cleans up the value found; writing replaces or inserts encoded lines and
 * joins the list again. Lines are decoded only for comparison, so the text of untouched ones is
 * never re-encoded.
 */
#include "core/ini_file.h"

#include <QFile>

#include "core/atomic_file.h"
#include "core/gbk.h"
#include "data/value_text.h"

namespace bexil::core {
namespace {

const QByteArray kBom("\xEF\xBB\xBF");
constexpr qsizetype kMaxValue = 4095;

struct Lines {
    bool utf8 = false;
    QList<QByteArray> lines;  // without their line ends
    bool endsWithNewline = false;
};

Lines split(const QByteArray& content)
{
    Lines out;
    QByteArray body = content;
    // The BOM alone decides the encoding. It must come off here, or a header on the first line
    // would not begin with '[' and its section would be missed.
    if (body.startsWith(kBom)) {
        out.utf8 = true;
        body = body.mid(kBom.size());
    }
    // An empty body would split into one empty line, which would end up as a blank line above the
    // first section written.
    if (body.isEmpty())
        return out;
    out.endsWithNewline = body.endsWith('\n');
    out.lines = body.split('\n');
    // Text ending in a newline splits with an empty last piece: "a\n" gives "a" and "". Keeping it
    // would add a blank line at each write.
    if (out.endsWithNewline)
        out.lines.removeLast();
    for (QByteArray& l : out.lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return out;
}

QString decode(const Lines& doc, const QByteArray& line) { return doc.utf8 ? QString::fromUtf8(line) : fromGbk(line); }

QByteArray encode(const Lines& doc, const QString& text) { return doc.utf8 ? text.toUtf8() : toGbk(text); }

// The section name of a header line, or a null string.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith('['))
        return {};
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return {};
    // Text after the bracket is ignored: "[ Net ] x" gives "Net".
    return t.mid(1, close - 1).trimmed();
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Finds the section's header and the key's line; -1 when absent. `lastInSection`
// is the last non-blank line of the section.
struct Position {
    qsizetype header = -1;
    qsizetype key = -1;
    qsizetype lastInSection = -1;
    QString value;
};

Position locate(const Lines& doc, const QString& section, const QString& key)
{
    Position pos;
    bool inSection = false;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const QString line = decode(doc, doc.lines[i]);
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            // The next header of whatever name ends the search, so a second section of the same
            // name is not looked at.
            if (inSection)
                break;
            if (sameName(name, section)) {
                inSection = true;
                // Starting at the header lets a key added to an empty section land directly below
                // it.
                pos.header = pos.lastInSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not count, so a new key goes above the gap before the next section.
        if (!line.trimmed().isEmpty())
            pos.lastInSection = i;
        // Only the first '=' separates: "a=b=c" is key "a" with value "b=c".
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || !sameName(line.left(eq).trimmed(), key))
            continue;
        // The first of duplicate keys wins. The loop still runs on, because lastInSection has to
        // reach the section's end.
        if (pos.key < 0) {
            pos.key = i;
            pos.value = line.mid(eq + 1).trimmed();
        }
    }
    return pos;
}

QByteArray join(const Lines& doc)
{
    QByteArray out = doc.utf8 ? kBom : QByteArray();
    // Each line gets CRLF, whichever line end it was read with.
    for (const QByteArray& l : doc.lines)
        out += l + "\r\n";
    return out;
}

// The file's bytes; false when it exists but cannot be read.
bool readFile(const QString& file, QByteArray& bytes)
{
    QFile f(file);
    // A missing file counts as read, with no bytes, so that a write can create it.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    return true;
}

}  // namespace

QString iniValue(const QByteArray& content, const QString& section, const QString& key)
{
    const Lines doc = split(content);
    const Position pos = locate(doc, section, key);
    if (pos.key < 0)
        return {};
    QString v = pos.value;
    // The length check keeps a lone quote from serving as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    // The limit applies after the quotes are gone, and the second trim also removes spaces that
    // stood inside them.
    return v.left(kMaxValue).trimmed();
}

QByteArray iniWithValue(const QByteArray& content, const QString& section, const QString& key, const QString& value)
{
    Lines doc = split(content);
    const Position pos = locate(doc, section, key);
    const QByteArray line = encode(doc, key + "=" + value);
    if (pos.key >= 0)
        doc.lines[pos.key] = line;
    else if (pos.header >= 0)
        doc.lines.insert(pos.lastInSection + 1, line);
    else {
        // Sets a new section apart with one blank line, unless the file is empty or already ends
        // in one.
        if (!doc.lines.isEmpty() && !doc.lines.last().trimmed().isEmpty())
            doc.lines << QByteArray();
        doc.lines << encode(doc, "[" + section + "]") << line;
    }
    return join(doc);
}

QByteArray iniFileContent(const QString& file)
{
    QByteArray bytes;
    readFile(file, bytes);
    return bytes;
}

QString ReadIni(const QString& file, const QString& section, const QString& key)
{
    return iniValue(iniFileContent(file), section, key);
}

bool WriteIni(const QString& file, const QString& section, const QString& key, const QVariant& value)
{
    return WriteIniValues(file, section, {{key, data::valueText(value)}});
}

bool WriteIniValues(const QString& file, const QString& section, const QList<QPair<QString, QString>>& keyValues)
{
    QByteArray bytes;
    // Going on with no bytes would replace an existing but unreadable file with just the new keys.
    if (!readFile(file, bytes))
        return false;
    // Each pass works on the result of the last, so a section created for the first key is found
    // by the following ones.
    for (const auto& [key, value] : keyValues)
        bytes = iniWithValue(bytes, section, key, value);
    return writeFileAtomically(file, bytes);
}

}  // namespace bexil::core
