#pragma once

#include <QString>
#include <memory>

namespace bexil::sheets {

class TemporaryFile;

// A new file written under a temporary name (a TemporaryFile) in the folder of `path` and
// renamed to `path` by commit(), so that `path` never holds a half-written file.
// Without commit() the temporary file is removed.
class FileReplacement {
public:
    // Throws WorkbookError (the system's error number) when the folder takes no new file.
    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const QString& temporaryPath() const;
    // Flushes the temporary file to disk and renames it to the path. Throws WorkbookError.
    void commit();

private:
    QString path_;
    std::unique_ptr<TemporaryFile> temporary_;
};

}  // namespace bexil::sheets
