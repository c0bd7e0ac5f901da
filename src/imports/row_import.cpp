#include "imports/row_import.h"

#include <QElapsedTimer>

#include "data/numbers.h"

namespace bexil::imports {

ImportOutcome importRows(BatchWriter& writer, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks,
                         const std::function<RowOutcome(int row)>& storeRow, const QString& skipNotice)
{
    ImportOutcome outcome;
    try {
        const int last = sheet.lastRow();
        if (last > kMaxImportRow)
            throw std::runtime_error("the sheet uses more than 32766 rows");
        int shown = 0;
        QElapsedTimer sinceReport;
        sinceReport.start();
        for (int r = 2; r <= last; ++r) {
            if (storeRow(r) == RowOutcome::Skipped) {
                ++outcome.skipped;
                if (!skipNotice.isEmpty() && callbacks.notice) {
                    writer.commit();
                    callbacks.notice(skipNotice, 1000);
                }
                continue;
            }
            const int percent = int(data::roundHalfEven(100.0 * r / last));
            if (callbacks.progress && percent != shown
                && (percent == 100 || sinceReport.elapsed() >= callbacks.progressIntervalMs)) {
                shown = percent;
                writer.commit();
                callbacks.progress(percent);
                sinceReport.restart();
            }
        }
        writer.commit();
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
        if (outcome.error.isEmpty())
            outcome.error = QStringLiteral("import failed");
        try {
            writer.commit();
        } catch (const std::exception&) {
            // The database dropped the uncommitted rows along with the failure.
        }
    }
    return outcome;
}

}  // namespace bexil::imports
