#pragma once

#include <QString>

namespace bexil::sheets {

// A new file written under a temporary name in the folder of `path` and renamed
// to `path` by commit(), so that `path` never holds a half-written file.
// Without commit() the temporary file is removed.
class FileReplacement {
public:
    // Throws WorkbookError (the system's error number) when the folder takes no new file.
    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const QString& temporaryPath() const { return temporary_; }
    // Flushes the temporary file to disk and renames it to the path. Throws WorkbookError.
    void commit();

private:
    QString path_;
    QString temporary_;
    bool committed_ = false;
};

}  // namespace bexil::sheets
