#include "core/ini_file.h"

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <ctime>
#include <sys/stat.h>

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

// Names match without regard to case.
QString folded(const QString& name) { return name.toCaseFolded(); }

bool sameName(const QString& a, const QString& b) { return folded(a) == folded(b); }

// Finds the section's header and the key's line; -1 when absent. `lastInSection`
// is the last non-blank line of the section.
struct Position {
    qsizetype header = -1;
    qsizetype key = -1;
    qsizetype lastInSection = -1;
};

Position locate(const Lines& doc, const QString& section, const QString& key)
{
    Position pos;
    bool inSection = false;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const QString line = decode(doc, doc.lines[i]);
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            if (inSection)
                break;
            if (sameName(name, section)) {
                inSection = true;
                pos.header = pos.lastInSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!line.trimmed().isEmpty())
            pos.lastInSection = i;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || !sameName(line.left(eq).trimmed(), key))
            continue;
        if (pos.key < 0)
            pos.key = i;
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

// A value as the profile functions give it: one pair of surrounding quotes taken off, at
// most kMaxValue characters, without surrounding spaces.
QString profileValue(const QString& raw)
{
    QString v = raw.trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.left(kMaxValue).trimmed();
}

// What identifies one content of a file on disk.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

FileStamp stampOf(const QString& file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    return {true, qint64(st.st_size), qint64(st.st_ino), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

// File times advance in ticks of the kernel's clock (up to 10 ms): a file changed within
// a tick of being read may change again without a new stamp, so it is not trusted.
constexpr qint64 kStampTickNs = 20'000'000;

struct CachedIni {
    FileStamp stamp;
    qint64 readNs = 0;  // when it was read
    std::shared_ptr<const IniDocument> document;
    bool holds(const FileStamp& now) const
    {
        return stamp == now && std::max(stamp.modifiedNs, stamp.changedNs) + kStampTickNs < readNs;
    }
};

QMutex cacheMutex;
QHash<QString, CachedIni>& iniCache()
{
    static QHash<QString, CachedIni> cache;
    return cache;
}

void forget(const QString& file)
{
    const QMutexLocker lock(&cacheMutex);
    iniCache().remove(file);
}

}  // namespace

// Only the first section of a name counts, and in it the first line of a key.
IniDocument::IniDocument(const QByteArray& content)
{
    const Lines doc = split(content);
    QHash<QString, QString>* keys = nullptr;
    for (const QByteArray& bytes : doc.lines) {
        const QString line = decode(doc, bytes);
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            const QString section = folded(name);
            keys = sections_.contains(section) ? nullptr : &sections_[section];
            continue;
        }
        const qsizetype eq = keys ? line.indexOf('=') : -1;
        if (eq < 0)
            continue;
        const QString key = folded(line.left(eq).trimmed());
        if (!keys->contains(key))
            keys->insert(key, profileValue(line.mid(eq + 1)));
    }
}

QString IniDocument::value(const QString& section, const QString& key) const
{
    const auto s = sections_.constFind(folded(section));
    return s == sections_.cend() ? QString() : s->value(folded(key));
}

QString iniValue(const QByteArray& content, const QString& section, const QString& key)
{
    return IniDocument(content).value(section, key);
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

std::shared_ptr<const IniDocument> iniDocument(const QString& file)
{
    const FileStamp stamp = stampOf(file);
    {
        const QMutexLocker lock(&cacheMutex);
        const auto cached = iniCache().constFind(file);
        if (cached != iniCache().cend() && cached->holds(stamp))
            return cached->document;
    }
    // A file changed while it was read gets a stamp that no longer matches: read again next time.
    const qint64 readNs = nowNs();
    auto document = std::make_shared<const IniDocument>(iniFileContent(file));
    const QMutexLocker lock(&cacheMutex);
    iniCache().insert(file, {stamp, readNs, document});
    return document;
}

QString ReadIni(const QString& file, const QString& section, const QString& key)
{
    return iniDocument(file)->value(section, key);
}

bool WriteIni(const QString& file, const QString& section, const QString& key, const QVariant& value)
{
    return WriteIniValues(file, section, {{key, data::valueText(value)}});
}

bool WriteIniValues(const QString& file, const QString& section, const QList<QPair<QString, QString>>& keyValues)
{
    QByteArray bytes;
    if (!readFile(file, bytes))
        return false;
    for (const auto& [key, value] : keyValues)
        bytes = iniWithValue(bytes, section, key, value);
    const bool written = writeFileAtomically(file, bytes);
    forget(file);
    return written;
}

}  // namespace bexil::core
