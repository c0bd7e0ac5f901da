#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "data/dialect.h"
#include "data/values.h"

namespace bexil::data {

class Connection;
class BackendStatement;
class BackendCursor;

// A query's rows read one at a time, in order (valid while the database is open).
class QueryCursor {
public:
    QueryCursor(QueryCursor&& other) noexcept;
    QueryCursor& operator=(QueryCursor&& other) noexcept;
    ~QueryCursor();

    const QStringList& columns() const;
    // The next row into `row`; false after the last. Throws DatabaseError.
    bool next(Values& row);
    // The same as the engine holds it (valid until the next call).
    bool nextRaw(RawValues& row);

private:
    friend class Database;
    explicit QueryCursor(std::unique_ptr<BackendCursor> cursor);

    std::unique_ptr<BackendCursor> cursor_;
};

// A statement prepared once and run again and again with new values.
class PreparedStatement {
public:
    PreparedStatement(PreparedStatement&& other) noexcept;
    PreparedStatement& operator=(PreparedStatement&& other) noexcept;
    ~PreparedStatement();

    // Binds the values and runs the statement; returns the number of rows it changed. Throws DatabaseError.
    int run(const Values& params);

private:
    friend class Database;
    explicit PreparedStatement(std::unique_ptr<BackendStatement> statement);

    std::unique_ptr<BackendStatement> statement_;
};

// The program's database: the encrypted file of the deployment, or a database server.
// SQL texts mark their parameters with `?`; values always travel as bound parameters.
class Database {
public:
    // Opens an existing encrypted file and checks the key at once. Throws DatabaseError.
    static Database open(const QString& path, const QString& key);
    // Creates a new encrypted file (it must not exist).
    static Database create(const QString& path, const QString& key);
    // A database of another back end.
    explicit Database(std::unique_ptr<Connection> connection, QString serverName = {});

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    ~Database();

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString& sql, const Values& params = {});
    Rows query(const QString& sql, const Values& params = {});
    // The rows of a query one at a time: the encrypted file reads each as it is asked
    // for, so that a long result is never whole in memory. Throws DatabaseError.
    QueryCursor openCursor(const QString& sql, const Values& params = {});
    // Prepares a statement to run many times (valid while the database is open). Throws DatabaseError.
    PreparedStatement prepare(const QString& sql);
    // The first column of the first row, or a null QVariant.
    QVariant scalar(const QString& sql, const Values& params = {});
    qint64 lastInsertId() const;
    // Whether statements fire the triggers of the encrypted file's tables (they do unless
    // told otherwise); statements prepared before take the change when they next run.
    void setTriggersEnabled(bool enabled);

    void begin();
    void commit();
    void rollback();

    // The deployment this program runs as (its id in the deployment settings): the print
    // log rows it stores name it, so that only its own spooler settles them.
    void setDeploymentId(const QString& id) { deploymentId_ = id; }
    const QString& deploymentId() const { return deploymentId_; }
    // This run's id: the print log rows it stores carry it, and the run holds it while the
    // database stays open (a session lock on the server, a byte lock of a file beside the
    // encrypted file), so that another run can tell whether it may still be running. Throws
    // DatabaseError.
    qint64 runId();
    // Whether the run of that id has ended: nothing holds it any more (never for this run).
    bool runEnded(qint64 id);

    // The form in which the server keeps the password of the login role `role` (its SCRAM
    // verifier), made in this process; empty for the encrypted file. Throws DatabaseError.
    QString passwordVerifier(const QString& role, const QString& password);

    // The encrypted file and its key; empty for a server.
    const QString& path() const { return path_; }
    const QString& key() const { return key_; }
    // The server as messages name it; empty for the encrypted file.
    const QString& serverName() const { return serverName_; }
    bool isServer() const { return !serverName_.isEmpty(); }
    // What its SQL differs in from another back end's.
    const Dialect& dialect() const;

private:
    Database(std::unique_ptr<Connection> connection, QString path, QString key);

    std::unique_ptr<Connection> connection_;
    QString path_;
    QString key_;
    QString serverName_;
    QString deploymentId_;
};

// Commits on commit(); rolls back when left without it.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace bexil::data
