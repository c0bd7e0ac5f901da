/*
 * Runs the row loop the importers share. readRows delivers rows, handle passes each to storeRow
 * and then looks after commits and progress, and gaps are filled with empty rows so that the
 * numbering stays continuous. A std::exception ends the loop, becomes outcome.error and is
 * followed by a last commit.
 */
#include "imports/row_import.h"

#include <QElapsedTimer>

#include "data/numbers.h"

namespace bexil::imports {

ImportOutcome importRows(BatchWriter& writer, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks,
                         int lastColumn, const std::function<RowOutcome(const sheets::SheetRow& row)>& storeRow,
                         const QString& skipNotice)
{
    ImportOutcome outcome;
    int shown = 0;
    QElapsedTimer sinceReport;
    int expected = 1;
    bool stored = false;
    const auto handle = [&](const sheets::SheetRow& row) {
        if (storeRow(row) == RowOutcome::Skipped) {
            ++outcome.skipped;
            if (!skipNotice.isEmpty() && callbacks.notice) {
                // Commit first, so no transaction stays open while the notice is shown.
                writer.commit();
                callbacks.notice(skipNotice, 1000);
            }
            return;
        }
        stored = true;
        writer.commitWhenDue();
        // The sheet's claim may be too low: with 200 expected, row 50 gives 25, and row 300 gives
        // 150, cut to 100.
        const int percent = int(std::min<qint64>(100, data::roundHalfEven(100.0 * row.number / expected)));
        if (callbacks.progress && percent != shown
            && (percent == 100 || sinceReport.elapsed() >= callbacks.progressIntervalMs)) {
            shown = percent;
            callbacks.progress(percent);
            sinceReport.restart();
        }
    };
    try {
        expected = std::max(1, sheet.expectedLastRow());
        sinceReport.start();
        int next = 2;
        sheet.readRows(
            [&](const sheets::SheetRow& row) {
                if (row.number < next)
                    return;
                // If rows 2 and 5 arrive in turn, next is 3, so 3 and 4 are handled as empty rows
                // first.
                for (; next < row.number; ++next)
                    handle(sheets::SheetRow{next, {}});
                handle(row);
                next = row.number + 1;
            },
            lastColumn);
        // Rows used by empty cells only, after the last with a value.
        for (const int last = sheet.lastRow(); next <= last; ++next)
            handle(sheets::SheetRow{next, {}});
        writer.commit();
        if (callbacks.progress && stored && shown != 100)
            callbacks.progress(100);
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
        if (outcome.error.isEmpty())
            outcome.error = QStringLiteral("import failed");
        // After a refused row the writer's queue is already empty, so this keeps the rows written
        // before it; after a read error it also writes those still queued.
        try {
            writer.commit();
        } catch (const std::exception&) {
            // The database dropped the uncommitted rows along with the failure.
        }
    }
    return outcome;
}

}  // namespace bexil::imports
