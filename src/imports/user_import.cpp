/*
 * Imports users by updating a known code's name or inserting a new row. rowOfCode is read once,
 * before the first write, and kept up to date by storeRow, which importRows calls for each row;
 * the order of its checks decides whether a row is skipped, stops the import or is written.
 */
#include "imports/user_import.h"

#include <QHash>
#include <stdexcept>

#include "core/user_text.h"

namespace bexil::imports {

using core::controlCharacterText;
using core::holdsControlCharacter;

ImportOutcome ImportUsers(data::Database& db, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks,
                          const QString& administratorCode)
{
    // The first row of each code, as a lookup by code finds it.
    QHash<QString, qint64> rowOfCode;
    // With ids 3 and 7 sharing a code, 3 is kept, since rows come by id and later ones are passed
    // over.
    for (const auto& row : db.query("select id, 识别代码 from company order by id").rows) {
        if (!row[1].isNull() && !rowOfCode.contains(row[1].toString()))
            rowOfCode.insert(row[1].toString(), row[0].toLongLong());
    }
    // No insert head, so nothing is queued: execute runs each statement at once, which the update
    // count and lastInsertId below depend on.
    BatchWriter writer(db);
    const auto storeRow = [&](const sheets::SheetRow& row) {
        const QString code = row.at(1).text();
        const QString name = row.at(2).text();
        if (code.trimmed().isEmpty())
            return RowOutcome::Skipped;
        // A code cut at a control character would be another code (the administrator's).
        if (holdsControlCharacter(code) || holdsControlCharacter(name))
            throw std::runtime_error(QStringLiteral("第%1行: %2")
                                         .arg(row.number)
                                         .arg(controlCharacterText(QStringLiteral("用户代码或名称")))
                                         .toStdString());
        if (code.trimmed() == administratorCode) {
            writer.commit();
            if (callbacks.notice)
                callbacks.notice(QStringLiteral("管理员 %1 不从工作簿导入，未作改动").arg(code.trimmed()), 1000);
            return RowOutcome::Skipped;
        }
        const auto known = rowOfCode.constFind(code);
        // The row may have been deleted since it was read.
        if (known == rowOfCode.cend()
            || writer.execute("update company set 名称 = ? where id = ?", {name, *known}) == 0) {
            writer.execute("insert into company (识别代码, 名称) values (?, ?)", {code, name});
            // A later row with the same code then updates this row instead of adding another; a
            // deleted row's id is replaced here too.
            rowOfCode.insert(code, db.lastInsertId());
        }
        return RowOutcome::Stored;
    };
    return importRows(writer, sheet, callbacks, 2, storeRow);
}

Importer usersImporter(const QString& administratorCode)
{
    // The code is captured by value, so the importer may outlive the caller's string.
    return
        [administratorCode](data::Database& db, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks) {
            return ImportUsers(db, sheet, callbacks, administratorCode);
        };
}

}  // namespace bexil::imports
