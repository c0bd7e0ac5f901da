#pragma once

#include <QString>

namespace bexil::app {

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

// Checks a code and password against company (the code looked up exactly as typed,
// the password trimmed), with the bootstrap rule for the administrator's code while
// company lacks it. A password still stored in clear is re-stored as a hash when it
// matches. On success stores the trimmed code in 公司信息.cuuser and sets
// context.loginResult to "1"; otherwise loginResult is left as it was.
LoginOutcome attemptLogin(AppContext& context, const QString& code, const QString& password);

}  // namespace bexil::app
