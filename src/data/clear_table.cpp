/*
 * Empties a table by name, either on an open database or through a connection that lasts for the
 * one call.
 */
#include "data/clear_table.h"

#include "data/database.h"

namespace bexil::data {

void ClearTable(const QString& databasePath, const QString& key, const QString& table)
{
    Database db = Database::open(databasePath, key);
    ClearTable(db, table);
}

void ClearTable(Database& db, const QString& table)
{
    // A name cannot be bound, so it is quoted as an identifier with inner quotes doubled: a"b
    // becomes "a""b".
    const QString name = QStringLiteral("\"") + QString(table).replace('"', "\"\"") + '"';
    db.execute("delete from " + name);
    db.query("select * from " + name + " limit 0");
}

}  // namespace bexil::data
