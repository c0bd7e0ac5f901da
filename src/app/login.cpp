/*
 * Decides one login attempt and turns it into an outcome for the caller. The code is looked up in
 * company first; the bootstrap password counts only when no row is found. An accepted user is
 * recorded in the database before the context is marked as logged in.
 */
#include "app/login.h"

#include "app/app_context.h"
#include "app/password_hash.h"
#include "data/database.h"

namespace bexil::app {

namespace {

// Whether the typed password opens the company row; re-stores a clear-text match as a hash.
bool passwordMatches(data::Database& db, const QVariant& id, const QVariant& stored, const QString& typed)
{
    if (stored.isNull())
        return true;
    const QString storedText = stored.toString();
    if (!verifyPassword(storedText, typed))
        return false;
    // Runs only after a match, so the clear text is replaced by a hash of the password just typed,
    // and the next login compares against the hash.
    if (!isPasswordHash(storedText))
        db.execute(QStringLiteral("update company set 密码 = ? where id = ?"), {hashPassword(typed), id});
    return true;
}

// An empty administrator code never matches, and a setting that is not a password hash is refused
// before it is compared.
bool bootstrapAccepts(const DeploymentSettings& settings, const QString& code, const QString& typed)
{
    return !settings.administratorCode.isEmpty() && code == settings.administratorCode
        && isPasswordHash(settings.bootstrapPasswordHash) && verifyPassword(settings.bootstrapPasswordHash, typed);
}

// The update has no condition and so reaches every row; a count of 0 means the table is empty, and
// the first row is inserted.
void storeCurrentUser(data::Database& db, const QString& code)
{
    if (db.execute(QStringLiteral("update 公司信息 set cuuser = ?"), {code}) == 0)
        db.execute(QStringLiteral("insert into 公司信息 (cuuser) values (?)"), {code});
}

}  // namespace

LoginOutcome attemptLogin(AppContext& context, const QString& code, const QString& password)
{
    const QString trimmedCode = code.trimmed();
    if (trimmedCode.isEmpty())
        return {LoginOutcome::EmptyCode, {}};
    const QString typed = password.trimmed();
    try {
        data::Database& db = context.database();
        const data::Rows users = db.query(
            QStringLiteral("select id, 密码 from company where 识别代码 = ? order by id limit 1"), {code});
        if (!users.isEmpty()) {
            if (!passwordMatches(db, users.rows[0][0], users.rows[0][1], typed))
                return {LoginOutcome::WrongPassword, {}};
        } else if (!bootstrapAccepts(context.settings, trimmedCode, typed)) {
            return {LoginOutcome::UnknownCode, {}};
        }
        // Inside the try block, so a user who cannot be recorded is not logged in: the result is
        // DatabaseFailed.
        storeCurrentUser(db, trimmedCode);
    } catch (const data::DatabaseError& e) {
        return {LoginOutcome::DatabaseFailed, e.description()};
    }
    context.loginResult = QStringLiteral("1");
    return {LoginOutcome::Accepted, {}};
}

}  // namespace bexil::app
