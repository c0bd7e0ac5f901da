#include "imports/batch_writer.h"

namespace bexil::imports {

namespace {
// Rows per insert statement: well inside SQLite's 999 parameters for 12 columns.
constexpr int kRowsPerStatement = 40;
}  // namespace

BatchWriter::BatchWriter(data::Database& db, QString insertHead, int columns)
    : db_(db), insertHead_(std::move(insertHead)), columns_(columns)
{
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

QString BatchWriter::insertSql(int rows) const
{
    QString one = QStringLiteral("(?") + QStringLiteral(", ?").repeated(columns_ - 1) + ')';
    QString sql = insertHead_ + ' ' + one;
    for (int i = 1; i < rows; ++i)
        sql += ", " + one;
    return sql;
}

void BatchWriter::insert(const data::Values& row)
{
    queued_ += row;
    if (++queuedRows_ == kRowsPerStatement)
        flush();
}

void BatchWriter::flush()
{
    if (queuedRows_ == 0)
        return;
    const data::Values rows = std::exchange(queued_, {});
    const int count = std::exchange(queuedRows_, 0);
    begin();
    try {
        db_.execute(insertSql(count), rows);
    } catch (const data::DatabaseError&) {
        // Find the refused row: the ones before it stay, it throws.
        const QString single = insertSql(1);
        for (int r = 0; r < count; ++r)
            db_.execute(single, rows.mid(r * columns_, columns_));
    }
}

int BatchWriter::execute(const QString& sql, const data::Values& params)
{
    flush();
    begin();
    return db_.execute(sql, params);
}

void BatchWriter::commit()
{
    flush();
    if (!open_)
        return;
    db_.commit();  // on failure the destructor rolls back
    open_ = false;
}

}  // namespace bexil::imports
