// Opens a SQLCipher file and serves it through the Connection interface, turning QVariant
// parameters into SQLite bindings and result columns back into values. Both open functions set the
// key before anything else touches the file. One-off calls run through the scoped Statement, which
// finalizes itself even when an error is thrown; prepare and openCursor release its handle to an
// object that lives longer. Those objects share the connection's raw handle, so they must be
// destroyed before it. The macro has to stand above the include, because the SQLCipher header
// declares sqlite3_key only when it is defined.
#define SQLITE_HAS_CODEC 1
#include "data/sqlite_connection.h"

#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

#include "data/run_locks.h"

namespace bexil::data {

namespace {

// Binds by position and stops at the first failure, returning its code. More values than
// placeholders gives SQLITE_RANGE; a placeholder left without a value counts as NULL.
int bindValues(sqlite3_stmt* stmt, const Values& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        int rc;
        // In Qt 6 a variant that holds a null QString is not itself null, so it is bound as text
        // further down and not as NULL.
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Short:
            case QMetaType::UShort: rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(stmt, i + 1, v.toDouble()); break;
            case QMetaType::QString: {
                // Reads the string inside the variant without copying it. The length is in bytes,
                // two per UTF-16 unit, so five units give 10. SQLITE_TRANSIENT makes SQLite take
                // its own copy, which lets a cursor go on stepping after the caller's parameters
                // are gone.
                const QString& text = *static_cast<const QString*>(v.constData());
                rc = sqlite3_bind_text16(stmt, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
                break;
            }
            default: {
                // This buffer dies at the end of the block, before the statement is stepped, so
                // SQLite must copy it here too.
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// Owns the prepared handle until release() passes it on. Check rc() before using get().
class Statement {
public:
    // Prepared with the parameters bound; rc() is the code of the step that failed.
    Statement(sqlite3* db, const QString& sql, const Values& params)
    {
        const QByteArray text = sql.toUtf8();
        // The null last argument drops whatever follows the first statement, so the SQL must hold
        // a single one.
        rc_ = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr);
        if (rc_ == SQLITE_OK)
            rc_ = bindValues(stmt_, params);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    // Leaves null behind, and finalizing null does nothing, so the handle is not finalized twice.
    sqlite3_stmt* release() { return std::exchange(stmt_, nullptr); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// The type of the stored value decides, not the declared type of the column: a text "3" comes back
// as a string. A blob takes the default branch and is read as UTF-8.
QVariant columnValue(sqlite3_stmt* stmt, int c)
{
    switch (sqlite3_column_type(stmt, c)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, c));
    case SQLITE_NULL: return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                          sqlite3_column_bytes(stmt, c)));
    }
}

// What a failure of the engine means for the user, by its primary result code.
QString meaningOf(int code)
{
    // Extended codes keep the primary one in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_READONLY: return QStringLiteral("数据库是只读的，无法保存数据");
    case SQLITE_CANTOPEN: return QStringLiteral("无法打开数据库文件");
    case SQLITE_NOTADB: return QStringLiteral("不是本系统的数据库，或数据库密码不对");
    case SQLITE_CORRUPT: return QStringLiteral("数据库文件已损坏");
    case SQLITE_FULL: return QStringLiteral("磁盘已满，无法写入数据库");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("数据库正被其他程序使用");
    case SQLITE_IOERR: return QStringLiteral("读写数据库文件时出错");
    case SQLITE_PERM:
    case SQLITE_AUTH: return QStringLiteral("没有访问数据库的权限");
    case SQLITE_CONSTRAINT: return QStringLiteral("数据不符合数据库的要求");
    case SQLITE_NOMEM: return QStringLiteral("内存不足");
    default: return QStringLiteral("数据库操作失败");
    }
}

// The user's text of an engine failure, with the engine's own words in brackets.
DatabaseError engineError(int code, const char* message)
{
    return DatabaseError(code, QStringLiteral("%1（%2）").arg(meaningOf(code), QString::fromUtf8(message)));
}

// A statement kept for repeated runs; it owns stmt_ and borrows db_.
class SqliteStatement : public BackendStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    ~SqliteStatement() override { sqlite3_finalize(stmt_); }

    int run(const Values& params) override
    {
        int rc = bindValues(stmt_, params);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {}
        }
        // The message is copied before the reset, since later calls on the connection may replace
        // it. The reset comes before the throw, so that the statement can be bound and run again
        // even after a failure.
        const bool failed = rc != SQLITE_OK && rc != SQLITE_DONE;
        const QString message = failed ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        if (failed)
            throw DatabaseError(rc, message);
        // Rows changed by the latest insert, update or delete on the connection, without those
        // changed by triggers.
        return sqlite3_changes(db_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

// The statement stepped as the rows are asked for.
class SqliteCursor : public BackendCursor {
public:
    SqliteCursor(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt)
    {
        const int n = sqlite3_column_count(stmt_);
        for (int c = 0; c < n; ++c)
            columns_ << QString::fromUtf8(sqlite3_column_name(stmt_, c));
    }
    ~SqliteCursor() override { sqlite3_finalize(stmt_); }

    const QStringList& columns() const override { return columns_; }

    bool next(Values& row) override
    {
        if (!step())
            return false;
        const int n = int(columns_.size());
        row.resize(n);
        for (int c = 0; c < n; ++c)
            row[c] = columnValue(stmt_, c);
        return true;
    }

    // Fills the row without converting text. A text view points into SQLite's own memory and holds
    // only until the next step or the cursor's end, so copy what must last. The row is reused:
    // only the field named by type is current, the others may still hold an earlier row's value.
    bool nextRaw(RawValues& row) override
    {
        if (!step())
            return false;
        const int n = int(columns_.size());
        row.resize(n);
        for (int c = 0; c < n; ++c) {
            RawValue& v = row[c];
            switch (sqlite3_column_type(stmt_, c)) {
            case SQLITE_INTEGER:
                v.type = RawValue::Type::Integer;
                v.integer = sqlite3_column_int64(stmt_, c);
                break;
            case SQLITE_FLOAT:
                v.type = RawValue::Type::Real;
                v.real = sqlite3_column_double(stmt_, c);
                break;
            case SQLITE_NULL: v.type = RawValue::Type::Null; break;
            default:
                v.type = RawValue::Type::Text;
                v.text = QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c)),
                                        sqlite3_column_bytes(stmt_, c));
            }
        }
        return true;
    }

private:
    // The next row; false after the last.
    bool step()
    {
        // Stepping a finished statement would start it over and deliver the rows again.
        if (done_)
            return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        // Set before the throw, so a cursor that failed also reports its end when asked again.
        done_ = true;
        if (rc != SQLITE_DONE)
            throw engineError(rc, sqlite3_errmsg(db_));
        return false;
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    QStringList columns_;
    bool done_ = false;
};

class SqliteConnection : public Connection {
public:
    SqliteConnection(sqlite3* db, const QString& path) : db_(db), runs_(path) {}
    // SQLite refuses to close while statements are unfinalized, hence statements and cursors must
    // go first.
    ~SqliteConnection() override { sqlite3_close(db_); }

    int execute(const QString& sql, const Values& params) override
    {
        Statement st(db_, sql, params);
        if (st.rc() != SQLITE_OK)
            fail(st.rc());
        int rc;
        // Rows are stepped over and dropped, so SQL that returns some still runs to its end.
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE)
            fail(rc);
        return sqlite3_changes(db_);
    }

    // Reads the whole result into memory; the column names are filled in even when there are no
    // rows. openCursor delivers rows one at a time instead.
    Rows query(const QString& sql, const Values& params) override
    {
        Statement st(db_, sql, params);
        if (st.rc() != SQLITE_OK)
            fail(st.rc());
        Rows out;
        const int n = sqlite3_column_count(st.get());
        for (int c = 0; c < n; ++c)
            out.columns << QString::fromUtf8(sqlite3_column_name(st.get(), c));
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            Values row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row << columnValue(st.get(), c);
            out.rows << row;
        }
        if (rc != SQLITE_DONE)
            fail(rc);
        return out;
    }

    std::unique_ptr<BackendStatement> prepare(const QString& sql) override
    {
        // Nothing is bound yet; each run() supplies its own values.
        Statement st(db_, sql, {});
        if (st.rc() != SQLITE_OK)
            fail(st.rc());
        return std::make_unique<SqliteStatement>(db_, st.release());
    }

    std::unique_ptr<BackendCursor> openCursor(const QString& sql, const Values& params) override
    {
        Statement st(db_, sql, params);
        if (st.rc() != SQLITE_OK)
            fail(st.rc());
        return std::make_unique<SqliteCursor>(db_, st.release());
    }

    qint64 lastInsertId() override { return sqlite3_last_insert_rowid(db_); }
    void setTriggersEnabled(bool enabled) override
    {
        // The switch belongs to this connection and is not stored in the file.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, enabled ? 1 : 0, nullptr);
    }
    // Takes the write lock at the start, so waiting for another writer happens here and not at the
    // first write, halfway through the transaction.
    void begin() override { execute(QStringLiteral("begin immediate"), {}); }
    void commit() override { execute(QStringLiteral("commit"), {}); }
    void rollback() override { execute(QStringLiteral("rollback"), {}); }

    qint64 runId() override { return runs_.ownRun(); }
    bool runEnded(qint64 id) override { return runs_.runEnded(id); }
    const Dialect& dialect() const override { return fileDialect(); }

    bool isReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

private:
    // The message is read while the failed Statement still exists; unwinding finalizes it only
    // afterwards.
    [[noreturn]] void fail(int code) const { throw engineError(code, sqlite3_errmsg(db_)); }

    sqlite3* db_;
    FileRunLocks runs_;
};

std::unique_ptr<SqliteConnection> openWithFlags(const QString& path, const QString& key, int flags)
{
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    // One thread uses a connection: no lock around every call into it.
    int rc = sqlite3_open_v2(file.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        // It is null when memory ran out, and then the text comes from the code alone.
        const DatabaseError error = engineError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw error;
    }
    const QByteArray k = key.toUtf8();
    sqlite3_key(db, k.constData(), int(k.size()));
    // A locked file is retried for up to 5000 ms before the call fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    return std::make_unique<SqliteConnection>(db, path);
}

}  // namespace

std::unique_ptr<Connection> openEncryptedFile(const QString& path, const QString& key)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw DatabaseError(SQLITE_CANTOPEN, QStringLiteral("数据库文件不存在: %1").arg(path));
    // SQLite takes an empty file for an empty database; ours never is.
    if (info.size() == 0)
        throw DatabaseError(SQLITE_NOTADB, QStringLiteral("数据库文件为空: %1").arg(path));
    // Without SQLITE_OPEN_CREATE, a file that vanished since the check is an error and not a new
    // database.
    std::unique_ptr<SqliteConnection> db = openWithFlags(path, key, SQLITE_OPEN_READWRITE);
    // A wrong key shows only at the first read.
    try {
        const Rows tables = db->query(QStringLiteral("select count(*) from sqlite_master"), {});
        if (tables.rows.value(0).value(0).toLongLong() == 0)
            throw DatabaseError(SQLITE_NOTADB, QStringLiteral("数据库中没有表: %1").arg(path));
    } catch (const DatabaseError& e) {
        // Other failures, such as a busy file, pass on unchanged with their own code.
        if (e.code() == SQLITE_NOTADB)
            throw DatabaseError(SQLITE_NOTADB, QStringLiteral("不是本系统的数据库，或数据库密码不对: %1").arg(path));
        throw;
    }
    // SQLite falls back to reading only for a write-protected file; every save would fail.
    if (db->isReadOnly())
        throw DatabaseError(
            SQLITE_READONLY,
            QStringLiteral("数据库文件是只读的，无法保存数据: %1。请让本用户可以写入 Data 文件夹和其中的"
                           "数据库文件，或把程序文件夹复制到可以写入的位置。")
                .arg(path));
    return db;
}

// The new database has no tables yet; openEncryptedFile accepts it only once one has been written.
std::unique_ptr<Connection> createEncryptedFile(const QString& path, const QString& key)
{
    if (QFileInfo::exists(path))
        throw DatabaseError(SQLITE_CANTOPEN, QStringLiteral("数据库文件已存在: %1").arg(path));
    return openWithFlags(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

}  // namespace bexil::data
