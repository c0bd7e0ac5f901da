#pragma once

#include <QString>

#include "data/database.h"

namespace bexil::test {

// Adds one print-log row (date ISO yyyy-MM-dd).
void addLogRow(data::Database& db, const QString& user, const QString& format, const QString& date, const QString& time,
               double quantity);
// Adds a user to company.
void addUser(data::Database& db, const QString& code, const QString& name);

// Two users, three formats, in June 2014, plus rows just outside the month:
//   100001 (张三): 标签1-45*109 x 5 on 6/1, 标签2-47*110 x 3 on 6/15, 标签1-45*109 x 2 on 6/30
//   100002 (李四): 标签3-79*59 x 7 on 6/10
//   outside: 100001 x 100 on 5/31, 100002 x 100 on 7/1
void addJuneLog(data::Database& db);

}  // namespace bexil::test
