/*
 * Forwards the program's database calls to whichever back end the Database was built with.
 * Database owns the Connection, and the cursors and prepared statements it hands out wrap back-end
 * objects made by that connection, so they must not be used after it closes. Transaction adds
 * scope to begin, commit and rollback: it keeps a reference to the Database, which must outlive
 * it.
 */
#include "data/database.h"

#include "data/connection.h"

namespace bexil::data {

// The special members are defined here because the header only declares BackendStatement, and
// unique_ptr needs the complete type to delete it.
PreparedStatement::PreparedStatement(std::unique_ptr<BackendStatement> statement) : statement_(std::move(statement)) {}
PreparedStatement::PreparedStatement(PreparedStatement&& other) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&& other) noexcept = default;
PreparedStatement::~PreparedStatement() = default;

int PreparedStatement::run(const Values& params) { return statement_->run(params); }

QueryCursor::QueryCursor(std::unique_ptr<BackendCursor> cursor) : cursor_(std::move(cursor)) {}
QueryCursor::QueryCursor(QueryCursor&& other) noexcept = default;
QueryCursor& QueryCursor::operator=(QueryCursor&& other) noexcept = default;
QueryCursor::~QueryCursor() = default;

const QStringList& QueryCursor::columns() const { return cursor_->columns(); }
bool QueryCursor::next(Values& row) { return cursor_->next(row); }
bool QueryCursor::nextRaw(RawValues& row) { return cursor_->nextRaw(row); }

Database::Database(std::unique_ptr<Connection> connection, QString path, QString key)
    : connection_(std::move(connection)), path_(std::move(path)), key_(std::move(key))
{
}

// isServer() tests this name alone, so a connection given the default empty name counts as the
// encrypted file.
Database::Database(std::unique_ptr<Connection> connection, QString serverName)
    : connection_(std::move(connection)), serverName_(std::move(serverName))
{
}

// The source of a move is left without a connection; a later call on it that needs one would go
// through a null pointer.
Database::Database(Database&& other) noexcept = default;
Database& Database::operator=(Database&& other) noexcept = default;
Database::~Database() = default;

int Database::execute(const QString& sql, const Values& params) { return connection_->execute(sql, params); }
Rows Database::query(const QString& sql, const Values& params) { return connection_->query(sql, params); }
QueryCursor Database::openCursor(const QString& sql, const Values& params)
{
    return QueryCursor(connection_->openCursor(sql, params));
}
PreparedStatement Database::prepare(const QString& sql) { return PreparedStatement(connection_->prepare(sql)); }

QVariant Database::scalar(const QString& sql, const Values& params)
{
    const Rows r = query(sql, params);
    // No rows and a row without columns both give a null QVariant. The query is read whole first,
    // so a statement with a long result costs its full size.
    return r.rows.isEmpty() || r.rows[0].isEmpty() ? QVariant() : r.rows[0][0];
}

qint64 Database::lastInsertId() const { return connection_->lastInsertId(); }
const Dialect& Database::dialect() const { return connection_->dialect(); }
void Database::setTriggersEnabled(bool enabled) { connection_->setTriggersEnabled(enabled); }

void Database::begin() { connection_->begin(); }
void Database::commit() { connection_->commit(); }
void Database::rollback() { connection_->rollback(); }
qint64 Database::runId() { return connection_->runId(); }
bool Database::runEnded(qint64 id) { return connection_->runEnded(id); }
QString Database::passwordVerifier(const QString& role, const QString& password)
{
    return connection_->passwordVerifier(role, password);
}

Transaction::~Transaction()
{
    // A rollback that fails with DatabaseError is dropped, because an exception leaving a
    // destructor ends the program.
    if (!done_) {
        try {
            db_.rollback();
        } catch (const DatabaseError&) {
        }
    }
}

void Transaction::commit()
{
    db_.commit();
    // Set only after the commit has returned: if it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace bexil::data
