#pragma once

#include <QString>

#include "data/database.h"

namespace bexil::imports {

// Writes imported rows inside a transaction that is committed whenever the caller is
// about to hand control to the user interface, and at the end. Queued inserts go to
// the database many rows to a statement; a statement the database refuses is undone
// on its own and its rows are written again one at a time, so a refusal stops at the
// refused row: committing then keeps every row before it and not that row.
class BatchWriter {
public:
    // `insertHead` is "insert into <table> (<columns>) values", for rows of `columns` values.
    BatchWriter(data::Database& db, QString insertHead = {}, int columns = 0);
    // Rolls back what was not committed.
    ~BatchWriter();
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    // Queues a row for the insert statement.
    void insert(const data::Values& row);
    // Runs one statement at once, after the queued rows.
    int execute(const QString& sql, const data::Values& params);
    data::Database& database() { return db_; }
    // Writes the queued rows and stores everything written so far.
    void commit();

private:
    void begin();
    void flush();
    QString insertSql(int rows) const;

    data::Database& db_;
    QString insertHead_;
    int columns_;
    data::Values queued_;
    int queuedRows_ = 0;
    bool open_ = false;
};

}  // namespace bexil::imports
