#pragma once

#include <QElapsedTimer>
#include <QString>
#include <optional>

#include "data/database.h"

namespace bexil::imports {

// Writes imported rows inside a transaction that is committed about every
// kCommitIntervalMs, before the user interface is handed a notice, and at the end.
// Each row is its own statement, so a row the database refuses is not written and
// committing keeps every row before it.
class BatchWriter {
public:
    static constexpr int kCommitIntervalMs = 250;

    // `insertSql` is the insert statement each row's values are bound to (prepared once).
    explicit BatchWriter(data::Database& db, const QString& insertSql = {});
    // Rolls back what was not committed.
    ~BatchWriter();
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    // Runs the insert statement with the row's values.
    void insert(const data::Values& row);
    // Runs one other statement in the same transaction.
    int execute(const QString& sql, const data::Values& params);
    // Stores everything written so far.
    void commit();
    // Commits when the last commit is kCommitIntervalMs ago.
    void commitWhenDue();

private:
    void begin();

    data::Database& db_;
    std::optional<data::PreparedStatement> insert_;
    QElapsedTimer sinceCommit_;
    bool open_ = false;
};

}  // namespace bexil::imports
