/*
 * Checks sheets against what the chosen workbook format holds and passes their data rows to a
 * callback. checkSheets() looks at the names, the headings and the rows given as a list, but
 * leaves the rows of a feed alone. forEachSheetRow() builds on that: it passes listed rows on
 * without another check and applies the limits itself to fed rows as they arrive. The headings
 * take the first row of a sheet, which is why row counts are compared with one added.
 */
#include "sheets/sheet_limits.h"

#include "sheets/biff_records.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace bexil::sheets {
namespace {

constexpr qsizetype kMaxSheetName = 31;

struct Limits {
    // Counts the heading row too: 1048576 leaves room for 1048575 data rows.
    qsizetype rows;
    int columns;
};

Limits limitsOf(WorkbookFormat format)
{
    return format == WorkbookFormat::Xls ? Limits{kMaxXlsRows, kMaxXlsColumns} : Limits{1048576, 16384};
}

// XML holds no control characters in an attribute such as an .xlsx sheet's name.
bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

// QString::size() counts UTF-16 units, so a character outside the basic plane counts as two.
bool tooLong(const QString& text) { return text.size() > kMaxCellText; }

bool hasLongText(const QList<CellValue>& row)
{
    return std::any_of(row.begin(), row.end(), [](const CellValue& v) { return v.isText() && tooLong(v.text()); });
}

WorkbookError tooManyRows(const QString& path, const QString& name, qsizetype dataRows, const Limits& limits)
{
    return WorkbookError::format(
        path,
        QStringLiteral("工作表 %1 有 %2 行，超过此格式的上限 %3 行").arg(name).arg(dataRows + 1).arg(limits.rows));
}

WorkbookError tooManyColumns(const QString& path, const QString& name, qsizetype columns, const Limits& limits)
{
    return WorkbookError::format(
        path, QStringLiteral("工作表 %1 有 %2 列，超过此格式的上限 %3 列").arg(name).arg(columns).arg(limits.columns));
}

WorkbookError textTooLong(const QString& path, const QString& name)
{
    return WorkbookError::format(path, QStringLiteral("工作表 %1 的文本超过 %2 个字符").arg(name).arg(kMaxCellText));
}

}  // namespace

void checkSheets(const QList<SheetTable>& sheets, WorkbookFormat format, const QString& path)
{
    if (sheets.isEmpty())
        throw WorkbookError::format(path, QStringLiteral("工作簿没有工作表"));
    const Limits limits = limitsOf(format);
    QSet<QString> names;
    for (const SheetTable& sheet : sheets) {
        const QString& name = sheet.name;
        if (name.isEmpty() || name.size() > kMaxSheetName || name.contains(QRegularExpression(R"([\[\]:*?/\\])"))
            || (format == WorkbookFormat::Xlsx && hasControlCharacter(name)))
            throw WorkbookError::format(path, QStringLiteral("工作表名称无效: %1").arg(name));
        // Compared case-folded: "Data" and "DATA" are the same name here, while the message shows
        // the name as given.
        if (names.contains(name.toCaseFolded()))
            throw WorkbookError::format(path, QStringLiteral("工作表名称重复: %1").arg(name));
        names.insert(name.toCaseFolded());
        if (!sheet.feed && sheet.rows.size() + 1 > limits.rows)
            throw tooManyRows(path, name, sheet.rows.size(), limits);
        if (sheet.columnCount() > limits.columns)
            throw tooManyColumns(path, name, sheet.columnCount(), limits);
        bool longText = std::any_of(sheet.headings.begin(), sheet.headings.end(), tooLong);
        // Once a long text is found, the || spares the remaining rows their scan.
        if (!sheet.feed)
            for (const QList<CellValue>& row : sheet.rows)
                longText = longText || hasLongText(row);
        if (longText)
            throw textTooLong(path, name);
    }
}

void forEachSheetRow(const SheetTable& sheet, WorkbookFormat format, const QString& path,
                     const std::function<void(qsizetype index, const QList<CellValue>& row)>& write)
{
    if (!sheet.feed) {
        for (qsizetype r = 0; r < sheet.rows.size(); ++r)
            write(r, sheet.rows[r]);
        return;
    }
    const Limits limits = limitsOf(format);
    qsizetype count = 0;
    QList<CellValue> row;
    while (sheet.feed(row)) {
        // The row with index count lands on sheet row count + 2. With 1048576 rows the last one
        // written has index 1048574; those after it are neither checked nor written, just counted
        // for the message.
        if (count + 1 < limits.rows) {
            if (row.size() > limits.columns)
                throw tooManyColumns(path, sheet.name, row.size(), limits);
            if (hasLongText(row))
                throw textTooLong(path, sheet.name);
            write(count, row);
        }
        ++count;
    }
    // Known only when the feed has ended, so this throws after the rows that fit have already gone
    // to the callback.
    if (count + 1 > limits.rows)
        throw tooManyRows(path, sheet.name, count, limits);
}

}  // namespace bexil::sheets
