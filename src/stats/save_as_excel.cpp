#include "stats/save_as_excel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <cmath>

#include "sheets/workbook_writer.h"
#include "ui/prompts.h"

namespace bexil::stats {

namespace {

// The hourglass while the workbook is built.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The number of `count` ASCII digits at `at`; -1 when any is not one.
int digitsAt(const QString& text, int at, int count)
{
    int n = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A time of day written HH:mm:ss (QTime::fromString with a format is a general parser,
// many times slower on a log of many rows); an invalid time for any other text.
QTime timeOfLog(const QString& text)
{
    if (text.size() != 8 || text[2] != QLatin1Char(':') || text[5] != QLatin1Char(':'))
        return {};
    const int h = digitsAt(text, 0, 2), m = digitsAt(text, 3, 2), s = digitsAt(text, 6, 2);
    return h >= 0 && m >= 0 && s >= 0 ? QTime(h, m, s) : QTime();
}

// A date as the log writes it (yyyy-MM-dd) read directly; any other text as
// QDate::fromString reads an ISO date.
QDate dateOfLog(const QString& text)
{
    if (text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const int y = digitsAt(text, 0, 4), m = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(text, Qt::ISODate);
}

enum class LogColumn { Date, Time, Other };

LogColumn logColumn(const QString& name)
{
    return name == QStringLiteral("打印日期") ? LogColumn::Date
        : name == QStringLiteral("打印时间")  ? LogColumn::Time
                                              : LogColumn::Other;
}

// The print log keeps its date and time as text (yyyy-MM-dd, HH:mm:ss): they become
// date and time cells. Any other value, or a text of another form, goes as it is.
sheets::CellValue exportCell(LogColumn column, const QVariant& value)
{
    if (column != LogColumn::Other && value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (column == LogColumn::Date) {
            if (const QDate date = dateOfLog(text); date.isValid())
                return sheets::CellValue::date(date);
        } else if (const QTime time = timeOfLog(text); time.isValid()) {
            return sheets::CellValue::time(time);
        }
    }
    return sheets::CellValue::fromVariant(value);
}

ExportRows exportRowsOf(const data::Rows& rows)
{
    return {rows.columns, rows.size(), [&rows, i = qsizetype(0)](data::Values& row) mutable {
                if (i >= rows.rows.size())
                    return false;
                row = rows.rows[i++];
                return true;
            }};
}

// The sheet's rows turned into cells as the writer asks for them.
void feedSheet(sheets::SheetTable& sheet, const ExportRows& rows, const ExportProgress& progress)
{
    QList<LogColumn> columns;
    for (const QString& name : rows.columns)
        columns.append(logColumn(name));
    sheet.feed = [&rows, progress, columns, values = data::Values(), done = 0,
                  lastShown = -1](QList<sheets::CellValue>& cells) mutable {
        if (!rows.next(values))
            return false;
        cells.resize(values.size());
        for (qsizetype c = 0; c < values.size(); ++c)
            cells[c] = exportCell(columns.value(c, LogColumn::Other), values[c]);
        ++done;
        if (progress) {
            const int percent = int(std::lround(done * 100.0 / rows.count));
            if (percent != lastShown) {
                lastShown = percent;
                progress(percent);
            }
        }
        return true;
    };
}

}  // namespace

bool SaveAsExcel(const data::Rows& rsErr, const data::Rows& rsErr1, const QString& sFileName, const QString& sSheet,
                 const QString& sSheet1, bool sOpen, const QString& title, const ExportProgress& progress)
{
    return SaveAsExcel(exportRowsOf(rsErr), rsErr1, sFileName, sSheet, sSheet1, sOpen, title, progress);
}

bool SaveAsExcel(const ExportRows& rsErr, const data::Rows& rsErr1, const QString& sFileName, const QString& sSheet,
                 const QString& sSheet1, bool sOpen, const QString& title, const ExportProgress& progress)
{
    WaitCursor wait;
    const auto fail = [&](int number, const QString& description) {
        ui::prompts().message(QStringLiteral("未知错误！ \r\n\r\n%1:%2 ").arg(QString::number(number), description),
                              ui::MessageIcon::Warning, title);
        return false;
    };
    try {
        sheets::WorkbookWriter book;
        // sSheet1 is the first tab, sSheet the second.
        const ExportRows summary = exportRowsOf(rsErr1);
        feedSheet(book.addSheet(sSheet1, summary.columns), summary, {});
        feedSheet(book.addSheet(sSheet, rsErr.columns), rsErr, progress);
        book.save(sFileName);
    } catch (const sheets::WorkbookError& e) {
        return fail(e.number(), e.description());
    } catch (const data::DatabaseError& e) {
        return fail(e.code(), e.description());
    }
    if (sOpen)
        QDesktopServices::openUrl(QUrl::fromLocalFile(sFileName));
    return true;
}

}  // namespace bexil::stats
