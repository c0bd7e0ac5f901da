#include "data/database.h"
#include "data/sqlite_connection.h"

namespace bexil::data {

// The one part of Database that names a back end: its encrypted file.
Database Database::open(const QString& path, const QString& key)
{
    return Database(openEncryptedFile(path, key), path, key);
}

Database Database::create(const QString& path, const QString& key)
{
    return Database(createEncryptedFile(path, key), path, key);
}

}  // namespace bexil::data
