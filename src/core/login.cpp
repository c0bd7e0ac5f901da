/*
 * Decides one login attempt and records its result in the database. A non-empty code first serves
 * the wait its stored failure count asks for, then is checked against its company row or, without
 * one, against the bootstrap rule. A rejected password raises the count and an accepted one clears
 * it. A DatabaseError at any of these steps ends the attempt as DatabaseFailed.
 */
#include "core/login.h"

#include <QThread>

#include "core/app_context.h"
#include "core/login_throttle.h"
#include "core/password_hash.h"
#include "core/stored_password.h"
#include "data/database.h"

namespace bexil::core {

namespace {

// Whether the typed password opens the company row; re-stores a clear-text match as a hash.
bool passwordMatches(data::Database& db, const QVariant& id, const QVariant& stored, const QString& typed)
{
    if (stored.isNull())
        return true;
    const QString storedText = stored.toString();
    if (!verifyPassword(storedText, typed))
        return false;
    // Reached only after a match, so a wrong try can never replace the stored password.
    if (!isPasswordHash(storedText))
        storePasswordHash(db, id, hashPassword(typed));
    return true;
}

// Whether the bootstrap rule applies: the administrator's code, and no row holds it.
bool bootstrapApplies(data::Database& db, const DeploymentSettings& settings, const QString& trimmedCode)
{
    return !settings.administratorCode.isEmpty() && trimmedCode == settings.administratorCode
        && db.scalar(QStringLiteral("select count(*) from company where 识别代码 = ?"), {trimmedCode}).toInt() == 0;
}

bool bootstrapPasswordMatches(const DeploymentSettings& settings, const QString& typed)
{
    // verifyPassword also compares clear text, so the hash check comes first: a setting that is
    // empty or not a hash admits nobody.
    return isPasswordHash(settings.bootstrapPasswordHash) && verifyPassword(settings.bootstrapPasswordHash, typed);
}

void storeCurrentUser(data::Database& db, const QString& code)
{
    // No row updated means the table is still empty, so the row is inserted once and later logins
    // overwrite it.
    if (db.execute(QStringLiteral("update 公司信息 set cuuser = ?"), {code}) == 0)
        db.execute(QStringLiteral("insert into 公司信息 (cuuser) values (?)"), {code});
}

}  // namespace

void sleepSeconds(int seconds) { QThread::sleep(unsigned(seconds)); }

LoginOutcome attemptLogin(AppContext& context, const QString& code, const QString& password, const LoginWait& wait)
{
    const QString trimmedCode = code.trimmed();
    if (trimmedCode.isEmpty())
        return {LoginOutcome::EmptyCode, {}};
    const QString typed = password.trimmed();
    try {
        data::Database& db = context.shared();
        // The wait comes before the password is looked at, so a right password is delayed as well.
        if (const int seconds = loginDelaySeconds(loginFailures(db, trimmedCode)); seconds > 0)
            wait(seconds);
        const data::Rows users =
            db.query(QStringLiteral("select id, 密码 from company where 识别代码 = ? order by id limit 1"), {code});
        if (!users.isEmpty()) {
            if (!passwordMatches(db, users.rows[0][0], users.rows[0][1], typed)) {
                recordLoginFailure(db, trimmedCode);
                return {LoginOutcome::WrongPassword, {}};
            }
        } else if (!bootstrapApplies(db, context.settings, trimmedCode)) {
            // No password was checked on this path, so no failure is counted.
            return {LoginOutcome::UnknownCode, {}};
        } else if (!bootstrapPasswordMatches(context.settings, typed)) {
            // Counts towards the delay like a wrong password, though the caller is told the code
            // is unknown.
            recordLoginFailure(db, trimmedCode);
            return {LoginOutcome::UnknownCode, {}};
        }
        clearLoginFailures(db, trimmedCode);
        storeCurrentUser(context.database(), trimmedCode);
    } catch (const data::DatabaseError& e) {
        return {LoginOutcome::DatabaseFailed, e.description()};
    }
    // Set last, so a database error above leaves the earlier result in place.
    context.loginResult = QStringLiteral("1");
    return {LoginOutcome::Accepted, {}};
}

}  // namespace bexil::core
