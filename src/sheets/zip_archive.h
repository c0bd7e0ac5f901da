#pragma once

#include <QByteArray>
#include <QString>

namespace bexil::sheets {

// A zip file opened for reading members by name (names matched without regard to case).
class ZipArchive {
public:
    // Throws WorkbookError when the file is no readable zip.
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& name) const;
    // The member's bytes. Throws WorkbookError when it is missing, damaged or
    // larger than `maxBytes` once inflated.
    QByteArray read(const QString& name, qsizetype maxBytes) const;

private:
    QString path_;
    void* zip_ = nullptr;
};

}  // namespace bexil::sheets
