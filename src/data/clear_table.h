#pragma once

#include <QString>

namespace bexil::data {

class Database;

// Deletes every row of the named table through a connection of its own.
// Callers pass only the program's own table names. Errors reach the caller.
void ClearTable(const QString& databasePath, const QString& key, const QString& table);
// The same on an open database (the server, whose one connection serves the whole run).
void ClearTable(Database& db, const QString& table);

}  // namespace bexil::data
