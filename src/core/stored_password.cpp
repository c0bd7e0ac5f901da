/*
 * Replaces one user's password hash, through a function on the server and by a direct update on
 * the file.
 */
#include "core/stored_password.h"

#include "data/database.h"

namespace bexil::core {

int storePasswordHash(data::Database& db, const QVariant& userRow, const QString& hash)
{
    if (db.isServer())
        return db.scalar("select bexil_set_password(?, ?)", {userRow, hash}).toInt();
    return db.execute("update company set 密码 = ? where id = ?", {hash, userRow});
}

}  // namespace bexil::core
