/*
 * Opens a workbook, runs the importer on it and turns failures of either into notices, so a
 * std::exception from them does not reach the caller.
 */
#include "imports/workbook_import.h"

#include "ui/prompts.h"

#include <QElapsedTimer>

namespace bexil::imports {

ImportOutcome ImportWorkbookFile(const QString& path, Importer importer, data::Database& db,
                                 const std::function<void(int percent)>& progress, int progressIntervalMs,
                                 const std::function<void()>& pumpEvents)
{
    QElapsedTimer sincePump;
    sincePump.start();
    sheets::ReadPause pause;
    if (pumpEvents)
        pause = [&] {
            // However often the reader calls this, events are pumped at most once per interval.
            if (sincePump.elapsed() >= progressIntervalMs) {
                pumpEvents();
                sincePump.restart();
            }
        };
    const auto notice = [&](const QString& message, int intervalMs) {
        ui::prompts().showNotice(path, message, true, intervalMs);
    };
    ImportOutcome outcome;
    try {
        // The workbook lives only inside this block, so it is released before the closing notices.
        const auto workbook = sheets::openWorkbook(path, pause);
        outcome = importer(db, *workbook, {progress, notice, progressIntervalMs});
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
    }
    if (outcome.failed())
        notice(QStringLiteral("数据格式有误，请检查！"), 3000);
    notice(QStringLiteral("导入完毕！"), 3000);
    return outcome;
}

}  // namespace bexil::imports
