/*
 * Adds, changes and deletes the rows of company and sets their passwords. The three entry points
 * find a row by its 识别代码 through firstUserRow, so where a code is stored twice they work on the
 * row with the lowest id. Input is checked and the password hashed before the transaction opens,
 * and the writes of one call are committed together.
 */
#include "admin/users.h"

#include "core/password_hash.h"
#include "core/stored_password.h"
#include "core/user_text.h"

namespace bexil::admin {

namespace {

// The key of the first row with the code, or a null QVariant.
QVariant firstUserRow(data::Database& db, const QString& code)
{
    return db.scalar("select id from company where 识别代码 = ? order by id limit 1", {code});
}

}  // namespace

SaveUserResult SaveUser(data::Database& db, const QString& code, const QString& name, const QString& password)
{
    const QString c = code.trimmed();
    const QString n = name.trimmed();
    if (c.isEmpty() || n.isEmpty())
        return SaveUserResult::MissingCodeOrName;
    const QString p = password.trimmed();
    if (core::holdsControlCharacter(c) || core::holdsControlCharacter(n) || core::holdsControlCharacter(p))
        return SaveUserResult::ControlCharacter;
    // A null hash stands for an empty password: the store step is then skipped, so an existing row
    // keeps its password.
    const QVariant hash = p.isEmpty() ? QVariant() : QVariant(core::hashPassword(p));

    data::Transaction t(db);
    QVariant id = firstUserRow(db, c);
    if (id.isNull()) {
        db.execute("insert into company (识别代码, 名称) values (?, ?)", {c, n});
        id = db.lastInsertId();
    } else {
        db.execute("update company set 名称 = ? where id = ?", {n, id});
    }
    if (!hash.isNull())
        core::storePasswordHash(db, id, hash.toString());
    t.commit();
    return SaveUserResult::Saved;
}

int DeleteUsers(data::Database& db, const QStringList& codes)
{
    data::Transaction t(db);
    int deleted = 0;
    for (const QString& code : codes) {
        // The lookup is repeated for each entry, so a code listed twice deletes two rows if the
        // table holds two. An unknown code adds nothing to the count.
        const QVariant id = firstUserRow(db, code);
        if (!id.isNull())
            deleted += db.execute("delete from company where id = ?", {id});
    }
    t.commit();
    return deleted;
}

PasswordChangeResult ChangePassword(data::Database& db, const QString& userCode, const QString& administratorCode,
                                    const QString& newPassword)
{
    const QString p = newPassword.trimmed();
    if (p.isEmpty())
        return PasswordChangeResult::EmptyPassword;
    if (core::holdsControlCharacter(p))
        return PasswordChangeResult::ControlCharacter;
    const QString code = userCode.trimmed();
    const QString hash = core::hashPassword(p);

    data::Transaction t(db);
    QVariant id = firstUserRow(db, code);
    if (id.isNull()) {
        // The empty test keeps an empty code from matching an empty administratorCode and gaining
        // a row. Nothing has been written when this returns.
        if (code.isEmpty() || code != administratorCode)
            return PasswordChangeResult::NoUserRow;
        db.execute("insert into company (识别代码, 名称) values (?, ?)", {code, kAdministratorName});
        id = db.lastInsertId();
    }
    core::storePasswordHash(db, id, hash);
    t.commit();
    return PasswordChangeResult::Changed;
}

}  // namespace bexil::admin
