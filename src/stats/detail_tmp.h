#pragma once

#include <QDate>

namespace bexil::data {
class Database;
}

namespace bexil::stats {

// Makes detailtmp hold exactly the confirmed detail rows printed from `from` to `to`,
// both days included. detailtmp is created when it is missing. Throws data::DatabaseError.
void FillDetailTmp(data::Database& db, const QDate& from, const QDate& to);

}  // namespace bexil::stats
