/*
 * Keeps a count of failed logins per code in login_failures and turns it into a waiting time, so
 * the delay outlasts a restart of the program.
 */
#include "core/login_throttle.h"

#include <algorithm>

#include "data/database.h"

namespace bexil::core {

int loginDelaySeconds(int failures)
{
    if (failures < kFreeLoginFailures)
        return 0;
    // 2^5 already passes the limit; the shift never overflows.
    const int doublings = std::min(failures - kFreeLoginFailures, 5);
    // 5 failures give 1 << 0 = 1 s and 8 give 1 << 3 = 8 s; from 10 on, 1 << 5 = 32 is cut to 30.
    return std::min(1 << doublings, kMaxLoginDelaySeconds);
}

int loginFailures(data::Database& db, const QString& code)
{
    return db.scalar("select failures from login_failures where code = ?", {code}).toInt();
}

// On a server the counts change only through the owner's functions.
void recordLoginFailure(data::Database& db, const QString& code)
{
    // In a local file, an update that changes no row means a first failure, so a row starting at 1
    // is inserted.
    if (db.isServer())
        db.execute("select bexil_record_login_failure(?)", {code});
    else if (db.execute("update login_failures set failures = failures + 1 where code = ?", {code}) == 0)
        db.execute("insert into login_failures (code, failures) values (?, 1)", {code});
}

void clearLoginFailures(data::Database& db, const QString& code)
{
    db.execute(db.isServer() ? "select bexil_clear_login_failures(?)" : "delete from login_failures where code = ?",
               {code});
}

}  // namespace bexil::core
