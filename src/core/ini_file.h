#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

namespace bexil::core {

// INI content read once: the keys of every section with their values, looked up as
// iniValue describes.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const QByteArray& content);
    QString value(const QString& section, const QString& key) const;

private:
    QHash<QString, QHash<QString, QString>> sections_;  // by case-folded names
};

// The value of a key in a section of INI content, with the semantics of the
// Windows profile functions: names matched without regard to case, the value
// without surrounding spaces (and one pair of surrounding quotes), "" when absent.
QString iniValue(const QByteArray& content, const QString& section, const QString& key);
// The content with the key set to the value; every other line is kept byte for byte.
QByteArray iniWithValue(const QByteArray& content, const QString& section, const QString& key, const QString& value);

// The bytes of an INI file on disk, for iniValue; empty when missing or unreadable.
QByteArray iniFileContent(const QString& file);
// An INI file on disk as read: read and parsed again only when the file changed on disk
// (size, modification time or inode) or was written through WriteIni, so that the keys of
// one command cost one parse. Missing or unreadable: no keys.
std::shared_ptr<const IniDocument> iniDocument(const QString& file);
// One key of an INI file on disk (iniDocument). The file is GBK (a UTF-8 file with a BOM is read
// and written as UTF-8). A missing or unreadable file reads as empty values.
QString ReadIni(const QString& file, const QString& section, const QString& key);
// Stores the value (text, or a number in plain decimal form) atomically; a write
// that fails changes nothing and returns false (errno tells why).
bool WriteIni(const QString& file, const QString& section, const QString& key, const QVariant& value);
// Stores several keys of one section in one atomic write, the same way.
bool WriteIniValues(const QString& file, const QString& section, const QList<QPair<QString, QString>>& keyValues);

}  // namespace bexil::core
