#pragma once

#include <QDate>
#include <QString>

#include "data/database.h"

namespace bexil::stats {

// Makes detailtmp hold exactly the confirmed detail rows printed from `from` to `to`,
// both days included. detailtmp is created when it is missing. Throws data::DatabaseError.
void FillDetailTmp(data::Database& db, const QDate& from, const QDate& to);
// The same inside the caller's transaction.
void copyPeriod(data::Database& db, const QDate& from, const QDate& to);

// The condition of a period's log rows ("打印日期 between ? and ? and ..."), and its values.
QString periodCondition();
data::Values periodValues(const QDate& from, const QDate& to);

}  // namespace bexil::stats
