#include "imports/batch_writer.h"

namespace bexil::imports {

namespace {

// Rows per insert statement: well inside SQLite's 999 parameters for 12 columns.
// Each statement of a table with triggers writes a statement journal page (encrypted):
// one per 40 rows instead of one per row.
constexpr int kRowsPerStatement = 40;

QString insertSql(const QString& head, int columns, int rows)
{
    const QString one = QStringLiteral("(?") + QStringLiteral(", ?").repeated(columns - 1) + ')';
    QString sql = head + ' ' + one;
    for (int i = 1; i < rows; ++i)
        sql += ", " + one;
    return sql;
}

}  // namespace

BatchWriter::BatchWriter(data::Database& db, const QString& insertHead, int columns, Triggers triggers)
    : db_(db), columns_(columns), withoutTriggers_(triggers == Triggers::NeverRefuse)
{
    if (columns > 0) {
        insertMany_ = db.prepare(insertSql(insertHead, columns, kRowsPerStatement));
        insertOne_ = db.prepare(insertSql(insertHead, columns, 1));
        queued_.reserve(columns * kRowsPerStatement);
    }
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
    pauseTriggers(false);
}

void BatchWriter::pauseTriggers(bool paused)
{
    // Each change makes the prepared statements compile again: only at commits.
    if (!withoutTriggers_ || paused == triggersPaused_)
        return;
    db_.setTriggersEnabled(!paused);
    triggersPaused_ = paused;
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
    queued_ += row;
    if (queued_.size() == columns_ * kRowsPerStatement)
        flush();
}

void BatchWriter::flush()
{
    if (queued_.isEmpty())
        return;
    begin();
    pauseTriggers(true);
    if (queued_.size() == columns_ * kRowsPerStatement) {
        try {
            insertMany_->run(queued_);
            queued_.clear();
            return;
        } catch (const data::DatabaseError&) {
            // Written again one at a time to find the refused row.
        }
    }
    // The ones before a refused row stay, it throws.
    const data::Values rows = std::exchange(queued_, {});
    for (qsizetype r = 0; r < rows.size(); r += columns_)
        insertOne_->run(rows.mid(r, columns_));
}

int BatchWriter::execute(const QString& sql, const data::Values& params)
{
    flush();
    pauseTriggers(false);
    begin();
    return db_.execute(sql, params);
}

void BatchWriter::commit()
{
    flush();
    // Whatever runs between commits (a notice, a repaint) runs with the triggers.
    pauseTriggers(false);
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
