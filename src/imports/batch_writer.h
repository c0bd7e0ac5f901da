#pragma once

#include <QElapsedTimer>
#include <QString>
#include <optional>

#include "data/database.h"

namespace bexil::imports {

// Writes imported rows inside a transaction that is committed about every
// kCommitIntervalMs, before the user interface is handed a notice, and at the end.
// Queued rows go to the database many to a statement (both statements prepared
// once); a statement the database refuses is undone on its own and its rows are
// written again one at a time, so a refusal stops at the refused row: committing
// then keeps every row before it and not that row.
class BatchWriter {
public:
    static constexpr int kCommitIntervalMs = 250;

    // Triggers::NeverRefuse: the rows' values are ones the table's triggers never refuse
    // (they only check values), so the queued rows are written without running them;
    // from each commit on, and for execute(), the triggers run again.
    enum class Triggers { Run, NeverRefuse };

    // `insertHead` is "insert into <table> (<columns>) values", for rows of `columns` values.
    BatchWriter(data::Database& db, const QString& insertHead = {}, int columns = 0, Triggers triggers = Triggers::Run);
    // Rolls back what was not committed.
    ~BatchWriter();
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    // Queues a row for the insert statement.
    void insert(const data::Values& row);
    // Runs one other statement at once, after the queued rows.
    int execute(const QString& sql, const data::Values& params);
    // Writes the queued rows and stores everything written so far.
    void commit();
    // Commits when the last commit is kCommitIntervalMs ago.
    void commitWhenDue();

private:
    void begin();
    void flush();
    void pauseTriggers(bool paused);

    data::Database& db_;
    int columns_;
    bool withoutTriggers_;
    bool triggersPaused_ = false;
    std::optional<data::PreparedStatement> insertMany_;
    std::optional<data::PreparedStatement> insertOne_;
    data::Values queued_;
    QElapsedTimer sinceCommit_;
    bool open_ = false;
};

}  // namespace bexil::imports
