#pragma once

#include <QString>
#include <functional>

namespace bexil::core {

struct AppContext;

// The outcome of one login attempt.
struct LoginOutcome {
    enum Kind {
        Accepted,
        EmptyCode,      // "请输入代码..."
        WrongPassword,  // "密码错误,请重新输入..."
        UnknownCode,    // "请确认代码..." with the code as heading
        DatabaseFailed  // the users table or 公司信息 could not be read or written
    } kind;
    QString detail;  // the database's description for DatabaseFailed
};

// Waits the given number of seconds before a try is checked.
using LoginWait = std::function<void(int seconds)>;
// Blocks the calling thread for that long.
void sleepSeconds(int seconds);

// Checks a code and password against company (the code looked up exactly as typed,
// the password trimmed), with the bootstrap rule for the administrator's code while
// company has no row of that code trimmed. A password still stored in clear is
// re-stored as a hash when it matches. After kFreeLoginFailures wrong passwords in a
// row for the trimmed code, each try first waits loginDelaySeconds through `wait`; a
// wrong password (the bootstrap one included) adds to that count, a right one clears
// it. On success stores the trimmed code in 公司信息.cuuser and sets
// context.loginResult to "1"; otherwise loginResult is left as it was.
LoginOutcome attemptLogin(AppContext& context, const QString& code, const QString& password,
                          const LoginWait& wait = sleepSeconds);

}  // namespace bexil::core
