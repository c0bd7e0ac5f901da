#include "sheets/xlsx_writer.h"

#include "sheets/column_width.h"
#include "sheets/sheet_limits.h"

#include <xlsxwriter.h>

#include <cerrno>

namespace bexil::sheets {
namespace {

class XlsxBuilder {
public:
    XlsxBuilder(const QString& file, const QString& shownPath) : shownPath_(shownPath)
    {
        // Rows go to the file as they are written instead of piling up in memory.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        workbook_ = workbook_new_opt(file.toLocal8Bit().constData(), &options);
        if (!workbook_)
            throw WorkbookError(errno ? errno : EIO, QStringLiteral("无法写入 ") + shownPath);
        heading_ = workbook_add_format(workbook_);
        format_set_bold(heading_);
        format_set_pattern(heading_, LXW_PATTERN_SOLID);
        format_set_bg_color(heading_, 0x00CCFF);
        format_set_border(heading_, LXW_BORDER_THIN);
        date_ = workbook_add_format(workbook_);
        format_set_num_format(date_, kDateFormat);
        time_ = workbook_add_format(workbook_);
        format_set_num_format(time_, kTimeFormat);
    }
    ~XlsxBuilder()
    {
        if (workbook_)
            workbook_close(workbook_);
    }

    void addSheet(const SheetTable& sheet)
    {
        lxw_worksheet* ws = workbook_add_worksheet(workbook_, sheet.name.toUtf8().constData());
        if (!ws)
            throw WorkbookError::format(shownPath_, QStringLiteral("工作表名称无效: %1").arg(sheet.name));
        for (int c = 0; c < sheet.headings.size(); ++c)
            check(sheet.headings[c].isEmpty()
                      ? worksheet_write_blank(ws, 0, lxw_col_t(c), heading_)
                      : worksheet_write_string(ws, 0, lxw_col_t(c), sheet.headings[c].toUtf8().constData(), heading_));
        // In constant-memory mode a row written goes to the file; the columns' widths are
        // kept apart and written with the sheet's close, so they are measured on the way.
        ColumnWidths widths(sheet.headings);
        forEachSheetRow(sheet, WorkbookFormat::Xlsx, shownPath_, [&](qsizetype r, const QList<CellValue>& row) {
            const lxw_row_t rowIndex = lxw_row_t(r + 1);
            for (qsizetype c = 0; c < row.size(); ++c) {
                const CellValue& value = row[c];
                if (value.isNumber() || value.isDateOrTime())
                    check(worksheet_write_number(ws, rowIndex, lxw_col_t(c), value.number(), numberFormat(value)));
                else if (value.isText() && !value.text().isEmpty())
                    check(
                        worksheet_write_string(ws, rowIndex, lxw_col_t(c), value.text().toUtf8().constData(), nullptr));
            }
            widths.add(row);
        });
        const QList<double> fitted = widths.fitted();
        for (qsizetype c = 0; c < fitted.size(); ++c)
            check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), fitted[c], nullptr));
    }

    void close()
    {
        errno = 0;
        const lxw_error error = workbook_close(workbook_);
        workbook_ = nullptr;
        if (error != LXW_NO_ERROR)
            fail(error);
    }

private:
    lxw_format* numberFormat(const CellValue& value) const
    {
        return value.kind() == CellValue::Kind::Date ? date_ : value.kind() == CellValue::Kind::Time ? time_ : nullptr;
    }
    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR)
            fail(error);
    }
    // A file the system refused says what the system said ("No space left on device"),
    // not the library's "Zip generic error".
    [[noreturn]] void fail(lxw_error error)
    {
        const int number = errno ? errno : WorkbookError::kFormatError;
        switch (error) {
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE:
            if (errno != 0)
                throw WorkbookError::system(errno, QStringLiteral("无法写入"), shownPath_);
            break;
        default: break;
        }
        throw WorkbookError(number,
                            QStringLiteral("无法写入 ") + shownPath_ + ": " + QString::fromUtf8(lxw_strerror(error)));
    }

    QString shownPath_;
    lxw_workbook* workbook_ = nullptr;
    lxw_format* heading_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* time_ = nullptr;
};

}  // namespace

void writeXlsxFile(const QString& file, const QString& shownPath, const QList<SheetTable>& sheets)
{
    XlsxBuilder builder(file, shownPath);
    for (const SheetTable& sheet : sheets)
        builder.addSheet(sheet);
    builder.close();
}

}  // namespace bexil::sheets
