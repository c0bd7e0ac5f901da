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

// A time of day written HH:mm:ss (QTime::fromString with a format is a general parser,
// many times slower on a log of many rows); an invalid time for any other text.
QTime timeOfLog(const QString& text)
{
    if (text.size() != 8 || text[2] != QLatin1Char(':') || text[5] != QLatin1Char(':'))
        return {};
    const auto twoDigits = [&](int at) {
        const QChar a = text[at], b = text[at + 1];
        return a.isDigit() && b.isDigit() && a.unicode() < 128 && b.unicode() < 128
                   ? (a.unicode() - '0') * 10 + (b.unicode() - '0')
                   : -1;
    };
    const int h = twoDigits(0), m = twoDigits(3), s = twoDigits(6);
    return h >= 0 && m >= 0 && s >= 0 ? QTime(h, m, s) : QTime();
}

// The print log keeps its date and time as text (yyyy-MM-dd, HH:mm:ss): they become
// date and time cells. Any other value, or a text of another form, goes as it is.
sheets::CellValue exportCell(const QString& column, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (column == QStringLiteral("打印日期")) {
            if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
                return sheets::CellValue::date(date);
        } else if (column == QStringLiteral("打印时间")) {
            if (const QTime time = timeOfLog(text); time.isValid())
                return sheets::CellValue::time(time);
        }
    }
    return sheets::CellValue::fromVariant(value);
}

void fillSheet(sheets::SheetTable& sheet, const data::Rows& rows, const ExportProgress& progress)
{
    sheet.rows.reserve(rows.size());
    const int count = rows.size();
    int lastShown = -1;
    for (int i = 0; i < count; ++i) {
        QList<sheets::CellValue> cells;
        cells.reserve(rows.rows[i].size());
        const data::Values& row = rows.rows[i];
        for (qsizetype c = 0; c < row.size(); ++c)
            cells.append(exportCell(rows.columns.value(c), row[c]));
        sheet.rows.append(std::move(cells));
        if (!progress)
            continue;
        const int percent = int(std::lround((i + 1) * 100.0 / count));
        if (percent != lastShown) {
            lastShown = percent;
            progress(percent);
        }
    }
}

}  // namespace

bool SaveAsExcel(const data::Rows& rsErr, const data::Rows& rsErr1, const QString& sFileName, const QString& sSheet,
                 const QString& sSheet1, bool sOpen, const QString& title, const ExportProgress& progress)
{
    WaitCursor wait;
    try {
        sheets::WorkbookWriter book;
        // sSheet1 is the first tab, sSheet the second.
        fillSheet(book.addSheet(sSheet1, rsErr1.columns), rsErr1, {});
        fillSheet(book.addSheet(sSheet, rsErr.columns), rsErr, progress);
        book.save(sFileName);
    } catch (const sheets::WorkbookError& e) {
        ui::prompts().message(QStringLiteral("未知错误！ \r\n\r\n%1:%2 ").arg(QString::number(e.number()), e.description()),
                              ui::MessageIcon::Warning, title);
        return false;
    }
    if (sOpen)
        QDesktopServices::openUrl(QUrl::fromLocalFile(sFileName));
    return true;
}

}  // namespace bexil::stats
