#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "data/dialect.h"
#include "data/values.h"

namespace bexil::data {

// A statement of one back end, prepared once and run again and again.
class BackendStatement {
public:
    virtual ~BackendStatement() = default;
    // Binds the values and runs the statement; returns the number of rows it changed.
    virtual int run(const Values& params) = 0;
};

// A query's rows of one back end, read one at a time.
class BackendCursor {
public:
    virtual ~BackendCursor() = default;
    virtual const QStringList& columns() const = 0;
    virtual bool next(Values& row) = 0;
    // By default the row of next() with its texts in UTF-8.
    virtual bool nextRaw(RawValues& row);

private:
    Values values_;
    QList<QByteArray> texts_;
};

// One open connection of a database back end. SQL texts mark their parameters with
// `?`; values are always bound, never put into the text. Every failure throws DatabaseError.
class Connection {
public:
    virtual ~Connection() = default;
    virtual int execute(const QString& sql, const Values& params) = 0;
    virtual Rows query(const QString& sql, const Values& params) = 0;
    virtual std::unique_ptr<BackendStatement> prepare(const QString& sql) = 0;
    // By default the whole result read at once and handed out row by row.
    virtual std::unique_ptr<BackendCursor> openCursor(const QString& sql, const Values& params);
    virtual qint64 lastInsertId() = 0;
    // Whether statements fire the tables' triggers; statements made before take the
    // change when they next run. Nothing to do for a back end without triggers.
    virtual void setTriggersEnabled(bool) {}
    // Starts a transaction that writes (the embedded file takes its write lock at once).
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // This run's id, held while the connection is open (see Database::runId).
    virtual qint64 runId() = 0;
    // Whether nothing holds the run of that id any more.
    virtual bool runEnded(qint64 id) = 0;
    // The form in which a server keeps a login role's password (its SCRAM verifier), made
    // here so that the password itself never reaches the server; empty without a server.
    virtual QString passwordVerifier(const QString&, const QString&) { return {}; }
    virtual const Dialect& dialect() const = 0;
};

}  // namespace bexil::data
