#pragma once

#include <QString>

namespace bexil::sheets {

// The program's temporary files are named ".bexil-tmp-" + a name + "." + a random part and,
// while they exist, recorded in the record folder by a symbolic link to them, so that a
// start after a kill or a power cut finds and removes them wherever they were made.

// Sets (and creates) the record folder; start-up uses Data/tmp below the program folder.
// Without one (empty), temporary files are made without records.
void setTemporaryRecordFolder(const QString& folder);

// A new empty file in `folder` (name: what it stands for, e.g. the target's file name),
// recorded before it is made. Removed with its record when destroyed, unless released.
class TemporaryFile {
public:
    // Throws std::system_error when the file or its record cannot be made.
    TemporaryFile(const QString& folder, const QString& name);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const QString& path() const { return path_; }
    // The file has been renamed away: its record goes now, the file stays.
    void release();

private:
    QString path_;
    QString record_;
    bool released_ = false;
};

// A new file without a name, open for reading and writing, in the record folder (the system's
// temporary folder without one): nothing is left of it when the process ends, however it
// ends. Throws std::system_error.
int openAnonymousTemporaryFile();

// Whether a file name is one of a temporary file of the program.
bool isTemporaryFileName(const QString& fileName);

// Removes what the records name and the records themselves: the temporary files of a run
// that ended without removing them. Returns how many files were removed.
int removeLeftoverTemporaryFiles();

}  // namespace bexil::sheets
