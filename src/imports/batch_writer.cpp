#include "imports/batch_writer.h"

namespace bexil::imports {

BatchWriter::BatchWriter(data::Database& db, const QString& insertSql) : db_(db)
{
    if (!insertSql.isEmpty())
        insert_ = db.prepare(insertSql);
    sinceCommit_.start();
}

BatchWriter::~BatchWriter()
{
    if (open_) {
        try {
            db_.rollback();
        } catch (const data::DatabaseError&) {
        }
    }
}

void BatchWriter::begin()
{
    if (!open_) {
        db_.begin();
        open_ = true;
    }
}

void BatchWriter::insert(const data::Values& row)
{
    begin();
    insert_->run(row);
}

int BatchWriter::execute(const QString& sql, const data::Values& params)
{
    begin();
    return db_.execute(sql, params);
}

void BatchWriter::commit()
{
    sinceCommit_.restart();
    if (!open_)
        return;
    db_.commit();  // on failure the destructor rolls back
    open_ = false;
}

void BatchWriter::commitWhenDue()
{
    if (sinceCommit_.elapsed() >= kCommitIntervalMs)
        commit();
}

}  // namespace bexil::imports
