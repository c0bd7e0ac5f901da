#pragma once

#include <QString>

namespace bexil::data {
class Database;
}

namespace bexil::core {

// Wrong passwords in a row a code may have before each further try for it waits.
inline constexpr int kFreeLoginFailures = 5;
// The longest wait before a try (seconds).
inline constexpr int kMaxLoginDelaySeconds = 30;

// How long a try waits after `failures` wrong passwords in a row for its code: nothing
// for the first kFreeLoginFailures, then 1 s, doubling each time up to kMaxLoginDelaySeconds.
int loginDelaySeconds(int failures);

// The count of wrong passwords in a row kept in the database for a code (trimmed by the
// caller); 0 when none. Each throws data::DatabaseError.
int loginFailures(data::Database& db, const QString& code);
void recordLoginFailure(data::Database& db, const QString& code);
void clearLoginFailures(data::Database& db, const QString& code);

}  // namespace bexil::core
