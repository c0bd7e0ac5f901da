#pragma once

#include <QList>
#include <QVariant>

namespace bexil::data {
class Database;
struct LabelRecord;
}  // namespace bexil::data

namespace bexil::mainwin {

// Writes one label record, its texts as typed. With a valid key of an existing row that
// row is changed, otherwise a row is added. Throws data::DatabaseError when the database
// refuses a value (a quantity that is not a number).
void storeRecord(data::Database& db, const QVariant& key, const data::LabelRecord& record);

// Deletes the records with these keys; a key that fails is skipped.
void deleteRecords(data::Database& db, const QList<QVariant>& keys);

}  // namespace bexil::mainwin
