#pragma once

#include <QString>
#include <optional>

#include "data/database.h"

namespace bexil::data {

// Where the shared tables of several workstations live: a PostgreSQL server.
struct ServerSettings {
    QString url;          // postgresql://user@host:port/dbname, never with a password
    QString caFile;       // the CA that signed the server's certificate: the certificate and name are checked
    QString passFile;     // a pgpass file (mode 0600) with the password
    QString workstation;  // the name this PC's print log rows carry
    bool isSet() const { return !url.isEmpty(); }
};

// Why the URL cannot name a server, or nothing: it must be postgresql:// (or postgres://)
// and must not carry a password, which would end up in settings files and command lines.
std::optional<QString> serverUrlProblem(const QString& url);

// The server as messages name it: host:port/database (user).
QString serverDisplayName(const ServerSettings& settings);

// The pgpass line that gives the password to the URL's server, port, database and user
// alone (never a wildcard), its fields escaped; nothing for a URL that cannot be read.
std::optional<QByteArray> passFileLine(const QString& url, const QString& password);

// The connection, one for the whole run: TLS at least required over the network (the
// certificate checked against caFile when one is given); dates in ISO form; the session
// knows its workstation. A connection found dropped before a statement is made again
// once. Throws DatabaseError (code kServerUnreachable) with a message that names the
// server and what to check.
Database connectToServer(const ServerSettings& settings);

inline constexpr int kServerUnreachable = -1;  // no connection, or it was lost
inline constexpr int kServerRefused = -2;      // the server refused a statement

}  // namespace bexil::data
