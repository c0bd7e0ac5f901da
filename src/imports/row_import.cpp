#include "imports/row_import.h"

#include "data/numbers.h"

namespace bexil::imports {

ImportOutcome importRows(data::Database& db, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks,
                         const std::function<RowOutcome(BatchWriter& writer, int row)>& storeRow,
                         const QString& skipNotice)
{
    ImportOutcome outcome;
    BatchWriter writer(db);
    int written = 0;
    // Stores the rows written so far before the user interface gets control.
    const auto commit = [&] {
        writer.commit();
        outcome.stored = written;
    };
    try {
        const int last = sheet.lastRow();
        if (last > kMaxImportRow)
            throw std::runtime_error("the sheet uses more than 32766 rows");
        int shown = 0;
        for (int r = 2; r <= last; ++r) {
            if (storeRow(writer, r) == RowOutcome::Skipped) {
                ++outcome.skipped;
                if (!skipNotice.isEmpty() && callbacks.notice) {
                    commit();
                    callbacks.notice(skipNotice, 1000);
                }
                continue;
            }
            ++written;
            const int percent = int(data::roundHalfEven(100.0 * r / last));
            if (percent != shown) {
                commit();
                shown = percent;
                if (callbacks.progress)
                    callbacks.progress(percent);
            }
        }
        commit();
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
        if (outcome.error.isEmpty())
            outcome.error = QStringLiteral("import failed");
        try {
            commit();
        } catch (const std::exception&) {
            // The database dropped the uncommitted rows along with the failure.
        }
    }
    return outcome;
}

}  // namespace bexil::imports
