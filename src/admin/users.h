#pragma once

#include <QString>
#include <QStringList>

#include "data/database.h"

namespace bexil::admin {

enum class SaveUserResult { Saved, MissingCodeOrName, ControlCharacter };

// Saves the user in the boxes: the row of the code is changed, or a new one added.
// Code, name and password are trimmed; an empty password keeps the stored one
// (a new user then has none). A code, name or password with a control character is
// refused (holdsControlCharacter). Throws data::DatabaseError.
SaveUserResult SaveUser(data::Database& db, const QString& code, const QString& name, const QString& password);

// Deletes the first row of each code; returns the number of rows deleted.
int DeleteUsers(data::Database& db, const QStringList& codes);

enum class PasswordChangeResult { Changed, EmptyPassword, NoUserRow, ControlCharacter };

// Sets the password of the logged-in user's row (refused with a control character). The administrator who came in by
// the bootstrap rule has no row yet: it is added, so the new password is the one
// required from then on. Any other user without a row changes nothing.
PasswordChangeResult ChangePassword(data::Database& db, const QString& userCode, const QString& administratorCode,
                                    const QString& newPassword);

// The name of the administrator's row.
inline const QString kAdministratorName = QStringLiteral("管理员");

}  // namespace bexil::admin
