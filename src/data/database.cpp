#include "data/database.h"

#include "data/connection.h"
#include "data/sqlite_connection.h"

namespace bexil::data {

DatabaseError::DatabaseError(int code, const QString& message) : std::runtime_error(message.toStdString()), code_(code)
{
}

QVariant Rows::value(int row, const QString& column) const
{
    const qsizetype c = columns.indexOf(column);
    if (c < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row][c];
}

PreparedStatement::PreparedStatement(std::unique_ptr<BackendStatement> statement) : statement_(std::move(statement)) {}
PreparedStatement::PreparedStatement(PreparedStatement&& other) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&& other) noexcept = default;
PreparedStatement::~PreparedStatement() = default;

int PreparedStatement::run(const Values& params) { return statement_->run(params); }

namespace {

// A result read whole, handed out row by row.
class RowsCursor : public BackendCursor {
public:
    explicit RowsCursor(Rows rows) : rows_(std::move(rows)) {}
    const QStringList& columns() const override { return rows_.columns; }
    bool next(Values& row) override
    {
        if (next_ >= rows_.rows.size())
            return false;
        row = std::move(rows_.rows[next_++]);
        return true;
    }

private:
    Rows rows_;
    qsizetype next_ = 0;
};

}  // namespace

bool BackendCursor::nextRaw(RawValues& row)
{
    if (!next(values_))
        return false;
    row.resize(values_.size());
    texts_.resize(values_.size());
    for (qsizetype c = 0; c < values_.size(); ++c) {
        const QVariant& v = values_[c];
        RawValue& out = row[c];
        out = RawValue{};
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            out.type = RawValue::Type::Integer;
            out.integer = v.toLongLong();
            break;
        case QMetaType::Double:
            out.type = RawValue::Type::Real;
            out.real = v.toDouble();
            break;
        default:
            out.type = RawValue::Type::Text;
            texts_[c] = v.toString().toUtf8();
            out.text = texts_[c];
        }
    }
    return true;
}

std::unique_ptr<BackendCursor> Connection::openCursor(const QString& sql, const Values& params)
{
    return std::make_unique<RowsCursor>(query(sql, params));
}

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

Database::Database(std::unique_ptr<Connection> connection, QString serverName)
    : connection_(std::move(connection)), serverName_(std::move(serverName))
{
}

Database::Database(Database&& other) noexcept = default;
Database& Database::operator=(Database&& other) noexcept = default;
Database::~Database() = default;

Database Database::open(const QString& path, const QString& key)
{
    return Database(openEncryptedFile(path, key), path, key);
}

Database Database::create(const QString& path, const QString& key)
{
    return Database(createEncryptedFile(path, key), path, key);
}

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
    return r.rows.isEmpty() || r.rows[0].isEmpty() ? QVariant() : r.rows[0][0];
}

qint64 Database::lastInsertId() const { return connection_->lastInsertId(); }
void Database::setTriggersEnabled(bool enabled) { connection_->setTriggersEnabled(enabled); }

void Database::begin() { connection_->begin(); }
void Database::commit() { connection_->commit(); }
void Database::rollback() { connection_->rollback(); }
qint64 Database::runId() { return connection_->runId(); }
bool Database::runEnded(qint64 id) { return connection_->runEnded(id); }

Transaction::~Transaction()
{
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
    done_ = true;
}

}  // namespace bexil::data
