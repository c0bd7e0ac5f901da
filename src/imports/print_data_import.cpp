#include "imports/print_data_import.h"

#include "data/numbers.h"

namespace bexil::imports {

namespace {

double quantity(const sheets::CellValue& cell)
{
    return cell.isNumber() ? cell.number() : data::leadingNumber(cell.text());
}

}  // namespace

ImportOutcome ImportPrintData(data::Database& db, const sheets::WorkbookReader& sheet,
                              const ImportCallbacks& callbacks)
{
    BatchWriter writer(
        db, "insert into 打印数据 (货号, 品名, 类, 种, 品, 产地, 规格, 单位, 材质, 零售价, 降价原因, 打印数量) values", 12);
    data::Values values(12);
    const auto storeRow = [&](const sheets::SheetRow& row) {
        for (int c = 1; c <= 11; ++c)
            values[c - 1] = row.at(c).text().trimmed();
        if (values[0].toString().isEmpty())
            return RowOutcome::Skipped;
        values[11] = quantity(row.at(12));
        writer.insert(values);
        return RowOutcome::Stored;
    };
    return importRows(writer, sheet, callbacks, storeRow, QStringLiteral("无商品货号，忽略！"));
}

}  // namespace bexil::imports
