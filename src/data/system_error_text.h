#pragma once

#include <QString>

namespace bexil::data {

// The user's words for what the system refused: the common errors (disk full, no
// permission, read-only, not found, connection refused or reset, timeout, ...) in
// Chinese, the system's own words after them in brackets: "磁盘空间已满 (No space left on device)".
// Any other error number: "系统错误 N (…)".
QString systemErrorText(int errorNumber);

// The same for a message a library passed on from the system (libpq, libcups): the
// Chinese words of the first common error it names, with the system's phrase in
// brackets; the message as it is when it names none.
QString systemMessageText(const QString& message);

}  // namespace bexil::data
