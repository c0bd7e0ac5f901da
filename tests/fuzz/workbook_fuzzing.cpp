/*
 * Passes fuzzer bytes through a real file to a workbook reader and reads the result widely, so
 * that a crash or an exception other than WorkbookError surfaces.
 */
#include "workbook_fuzzing.h"

#include <QDir>
#include <QFile>
#include <glib.h>
#include <unistd.h>

namespace bexil::sheets::fuzzing {

void readInput(const uint8_t* data, size_t size, const char* suffix,
               std::unique_ptr<WorkbookReader> (*open)(const QString&))
{
    // The process id keeps parallel fuzzers apart; being static, the path keeps the suffix of the
    // first call.
    static const QString path = QDir::tempPath() + QString("/bexil-fuzz-%1%2").arg(getpid()).arg(suffix);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    try {
        const auto book = open(path);
        qsizetype chars = book->activeSheetName().size() + book->sheetNames().size();
        const int rows = std::min(book->lastRow(), 5000);
        // Goes one row beyond the last to exercise cells outside the sheet.
        for (int r = 1; r <= rows + 1; ++r)
            for (int c = 1; c <= 12; ++c)
                chars += book->cell(r, c).text().size();
        // The last row is read too, since it may lie beyond the 5,000 row cap.
        chars += book->cell(book->lastRow(), 1).text().size();
        if (chars < 0)
            abort();
    } catch (const WorkbookError&) {
    }
}

void silenceLibraryLogs()
{
    g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
}

}  // namespace bexil::sheets::fuzzing
