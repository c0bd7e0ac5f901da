#pragma once

#include <QString>

namespace bexil::data {

// A new id for one run of the program (a connection's lifetime): positive, below 2^53.
qint64 newRunId();

// The runs that use one encrypted file, as byte locks of a file beside it: a run holds the
// byte at its id (an open file description lock) while its connection is open, so that
// another run, in this process or another, sees whether it may still be running. The lock
// file is made when a run first asks for its own id.
class FileRunLocks {
public:
    explicit FileRunLocks(QString databasePath);
    ~FileRunLocks();
    FileRunLocks(const FileRunLocks&) = delete;
    FileRunLocks& operator=(const FileRunLocks&) = delete;

    // This run's id, held from the first call on. Throws DatabaseError when the lock
    // file cannot be made.
    qint64 ownRun();
    // Whether nothing holds the run any more (its connection is closed or its process gone).
    bool runEnded(qint64 id) const;

private:
    QString path_;
    int fd_ = -1;
    qint64 own_ = 0;
};

}  // namespace bexil::data
