#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace bexil::data {
class Database;
}

namespace bexil::mainwin {

// Writes one label record: the texts of columns 1 to 12 of 打印数据 as typed. With a
// valid key of an existing row that row is changed, otherwise a row is added.
// Throws data::DatabaseError when the database refuses a value (a quantity that is
// not a number).
void storeRecord(data::Database& db, const QVariant& key, const QStringList& texts);

// Deletes the records with these keys; a key that fails is skipped.
void deleteRecords(data::Database& db, const QList<QVariant>& keys);

}  // namespace bexil::mainwin
