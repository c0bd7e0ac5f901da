#include "sheets/workbook_writer.h"

#include "sheets/biff_records.h"
#include "sheets/file_replacement.h"
#include "sheets/xls_writer.h"
#include "sheets/xlsx_writer.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace bexil::sheets {
namespace {

constexpr qsizetype kMaxSheetName = 31;
constexpr qsizetype kMaxCellText = 32767;

struct Limits {
    qsizetype rows;
    int columns;
};

Limits limitsOf(WorkbookFormat format)
{
    return format == WorkbookFormat::Xls ? Limits{kMaxXlsRows, kMaxXlsColumns} : Limits{1048576, 16384};
}

void checkSheets(const QList<SheetTable>& sheets, WorkbookFormat format, const QString& path)
{
    if (sheets.isEmpty())
        throw WorkbookError::format(path, QStringLiteral("工作簿没有工作表"));
    const Limits limits = limitsOf(format);
    QSet<QString> names;
    for (const SheetTable& sheet : sheets) {
        const QString& name = sheet.name;
        if (name.isEmpty() || name.size() > kMaxSheetName || name.contains(QRegularExpression(R"([\[\]:*?/\\])")))
            throw WorkbookError::format(path, QStringLiteral("工作表名称无效: %1").arg(name));
        if (names.contains(name.toCaseFolded()))
            throw WorkbookError::format(path, QStringLiteral("工作表名称重复: %1").arg(name));
        names.insert(name.toCaseFolded());
        if (sheet.rows.size() + 1 > limits.rows)
            throw WorkbookError::format(path, QStringLiteral("工作表 %1 有 %2 行，超过此格式的上限 %3 行")
                                                  .arg(name).arg(sheet.rows.size() + 1).arg(limits.rows));
        if (sheet.columnCount() > limits.columns)
            throw WorkbookError::format(path, QStringLiteral("工作表 %1 有 %2 列，超过此格式的上限 %3 列")
                                                  .arg(name).arg(sheet.columnCount()).arg(limits.columns));
        const auto tooLong = [](const QString& text) { return text.size() > kMaxCellText; };
        bool longText = std::any_of(sheet.headings.begin(), sheet.headings.end(), tooLong);
        for (const QList<CellValue>& row : sheet.rows)
            for (const CellValue& value : row)
                longText = longText || (value.isText() && tooLong(value.text()));
        if (longText)
            throw WorkbookError::format(path, QStringLiteral("工作表 %1 的文本超过 %2 个字符").arg(name).arg(kMaxCellText));
    }
}

}  // namespace

int SheetTable::columnCount() const
{
    qsizetype columns = headings.size();
    for (const QList<CellValue>& row : rows)
        columns = std::max(columns, row.size());
    return int(columns);
}

WorkbookFormat workbookFormatForPath(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? WorkbookFormat::Xlsx : WorkbookFormat::Xls;
}

SheetTable& WorkbookWriter::addSheet(const QString& name, const QStringList& headings)
{
    sheets_.append(SheetTable{name, headings, {}});
    return sheets_.last();
}

void WorkbookWriter::save(const QString& path) const { save(path, workbookFormatForPath(path)); }

void WorkbookWriter::save(const QString& path, WorkbookFormat format) const
{
    checkSheets(sheets_, format, path);
    FileReplacement file(path);
    if (format == WorkbookFormat::Xls)
        writeXlsFile(file.temporaryPath(), path, sheets_);
    else
        writeXlsxFile(file.temporaryPath(), path, sheets_);
    file.commit();
}

}  // namespace bexil::sheets
