/*
 * Turns sheet rows into 打印数据 inserts. importRows drives the loop and calls storeRow for each row;
 * storeRow fills one value per entry of kRecordFields and queues them in a BatchWriter, which
 * writes without triggers when onlyQuantityChecks recognises the table's set.
 */
#include "imports/print_data_import.h"

#include "data/label_record.h"
#include "data/numbers.h"

namespace bexil::imports {

namespace {

double number(const sheets::CellValue& cell)
{
    return cell.isNumber() ? cell.number() : data::leadingNumber(cell.text());
}

// The table's own triggers refuse a quantity that is not a number, which an imported
// one never is (each is a number or null); any other trigger is left to run.
bool onlyQuantityChecks(data::Database& db)
{
    const data::Rows triggers = db.query(QStringLiteral(
        "select name from sqlite_master where type = 'trigger' and tbl_name = '打印数据' order by name"));
    QStringList names;
    for (const data::Values& row : triggers.rows)
        names << row.value(0).toString();
    // The lists must match exactly, in name order: a third trigger, or one missing, gives false
    // and the import runs with triggers on.
    return names == QStringList{QStringLiteral("打印数量_insert"), QStringLiteral("打印数量_update")};
}

}  // namespace

ImportOutcome ImportPrintData(data::Database& db, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks)
{
    using data::kRecordFields;
    BatchWriter writer(db, "insert into 打印数据 (" + data::recordColumnNames().join(", ") + ") values",
                       int(kRecordFields.size()),
                       onlyQuantityChecks(db) ? BatchWriter::Triggers::NeverRefuse : BatchWriter::Triggers::Run);
    // One buffer serves every row: each field is overwritten, and insert copies the values into
    // its queue.
    data::Values values(kRecordFields.size());
    const auto storeRow = [&](const sheets::SheetRow& row) {
        if (row.at(data::kItemNumberField.sheetColumn).text().trimmed().isEmpty())
            return RowOutcome::Skipped;
        for (size_t i = 0; i < kRecordFields.size(); ++i) {
            const data::RecordField& f = kRecordFields[i];
            const sheets::CellValue cell = row.at(f.sheetColumn);
            values[qsizetype(i)] = f.kind == data::FieldKind::Number ? QVariant(number(cell)) : cell.text().trimmed();
        }
        writer.insert(values);
        return RowOutcome::Stored;
    };
    // The field count is also the last column read, so a field's sheetColumn must not exceed it.
    return importRows(writer, sheet, callbacks, int(kRecordFields.size()), storeRow,
                      QStringLiteral("无商品货号，忽略！"));
}

}  // namespace bexil::imports
