#pragma once

#include "sheets/xml_scan.h"

#include <QByteArray>
#include <QString>

namespace bexil::sheets {

// A zip file opened for reading members by name (names matched without regard to
// case), with one budget for everything inflated from it: a member claiming or
// giving more than is left, or more than its own declared size, is refused.
class ZipArchive {
public:
    // Throws WorkbookError when the file is no readable zip. `pause` is called after each
    // piece a member is inflated in.
    ZipArchive(const QString& path, qint64 maxInflatedBytes, ReadPause pause = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& name) const;
    // The member's bytes, at most `maxBytes`. Throws WorkbookError when it is missing,
    // damaged, too large or beyond the budget.
    QByteArray read(const QString& name, qsizetype maxBytes);
    // The member inflated as it is read, at most `maxBytes` (the source throws as read()
    // does); opening another member ends it.
    XmlSource open(const QString& name, qint64 maxBytes);

private:
    [[noreturn]] void fail(const QString& problem) const;
    qsizetype readOpen(char* buffer, qsizetype size);

    QString path_;
    void* zip_ = nullptr;
    qint64 budget_;
    ReadPause pause_;
    QString open_;            // the member being read
    qint64 declared_ = 0;     // its size as the zip's directory gives it
    qint64 inflated_ = 0;     // bytes of it read so far
    quint64 generation_ = 0;  // counts the members opened
};

}  // namespace bexil::sheets
