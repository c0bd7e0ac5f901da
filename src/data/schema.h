#pragma once

#include <QString>
#include <QStringList>

namespace bexil::data {

class Database;

// Creates every table, view and index of a new encrypted file, and the one row of 公司信息.
void createSchema(Database& db);

// Adds to a database made by an older release what it lacks: the login failures table and
// the print log's job id and owner columns.
void upgradeSchema(Database& db);

// What prepareServerSchema found on the server.
enum class ServerSchema {
    Created,  // the database was empty: the shared tables are made
    Joined,   // it already holds them (another workstation made them)
};
// Makes the shared tables (users, print log, layout settings, login failures) in an empty
// server database, or joins a database that holds them. Throws DatabaseError
// (kSchemaMismatch) for a database that holds other tables.
ServerSchema prepareServerSchema(Database& server);
inline constexpr int kSchemaMismatch = -3;
// Adds to the shared tables of an older release the print log's owner columns and the
// functions that change wrong-password counts and passwords.
void upgradeServerSchema(Database& server);

// The statement that creates the working copy of the print log, with the columns of `detail`.
QString detailTmpColumnsSql();
// The print log's columns, key first, as the database holds them (id, 识别代码, ...).
QStringList logColumnNames(const Database& db);
// The encrypted file's ttprn1 over `rows` (a table, or a select in brackets, of the print
// log's columns): each row with its user's name.
QString periodDetailSql(const QString& rows);
// Makes the working copy of the print log when it is missing. The period goes to a
// temporary table detailtmp of the session, with temporary views ttprn and ttprn1 over
// it, on a server and in the encrypted file (where they hide the file's own of those names).
void ensureDetailTmp(Database& db);

}  // namespace bexil::data
