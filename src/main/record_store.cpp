/*
 * Writes label records to 打印数据 and deletes them by key, with the values bound as parameters.
 * storeRecord passes database errors to its caller.
 */
#include "main/record_store.h"

#include "data/database.h"
#include "data/label_record.h"

namespace bexil::mainwin {

void storeRecord(data::Database& db, const QVariant& key, const data::LabelRecord& record)
{
    const QStringList names = data::recordColumnNames();
    data::Values values = data::columnValues(record);

    // A key whose row has gone since it was shown leads to an insert.
    const bool exists = key.isValid() && !key.isNull()
        && db.scalar(QStringLiteral("select count(*) from 打印数据 where 编号 = ?"), {key}).toInt() > 0;
    if (exists) {
        // The key goes last, matching the placeholder in the where clause. Names a and b give "set
        // a = ?, b = ?".
        values.append(key);
        db.execute(QStringLiteral("update 打印数据 set %1 = ? where 编号 = ?").arg(names.join(" = ?, ")), values);
    } else {
        // Three names give "?, ?, ?".
        db.execute(QStringLiteral("insert into 打印数据 (%1) values (?%2)")
                       .arg(names.join(", "), QStringLiteral(", ?").repeated(names.size() - 1)),
                   values);
    }
}

void deleteRecords(data::Database& db, const QList<QVariant>& keys)
{
    for (const QVariant& key : keys) {
        try {
            db.execute(QStringLiteral("delete from 打印数据 where 编号 = ?"), {key});
        } catch (const data::DatabaseError&) {
            // A row that cannot be deleted stays; the others go on.
        }
    }
}

}  // namespace bexil::mainwin
