#pragma once

#include <QString>

namespace bexil::data {

// Deletes every row of the named table through a connection of its own.
// Callers pass only the program's own table names. Errors reach the caller.
void ClearTable(const QString& databasePath, const QString& key, const QString& table);

}  // namespace bexil::data
