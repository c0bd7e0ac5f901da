#pragma once

#include <QString>
#include <QVariant>

namespace bexil::data {
class Database;
}

namespace bexil::core {

// Stores the password hash of the users row with that key: on a server through the
// owner's function, which keeps nothing but a hash. Returns the rows changed; throws
// data::DatabaseError.
int storePasswordHash(data::Database& db, const QVariant& userRow, const QString& hash);

}  // namespace bexil::core
