#pragma once

#include "data/database.h"

namespace bexil::imports {

// Writes imported rows inside a transaction that is committed whenever the caller
// is about to hand control to the user interface, and at the end. A statement the
// database refuses is undone on its own, so committing after a failure keeps every
// row written before it and not the refused one.
class BatchWriter {
public:
    explicit BatchWriter(data::Database& db) : db_(db) {}
    // Rolls back what was not committed.
    ~BatchWriter();
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    int execute(const QString& sql, const data::Values& params);
    data::Database& database() { return db_; }
    // Stores the rows written so far.
    void commit();

private:
    data::Database& db_;
    bool open_ = false;
};

}  // namespace bexil::imports
