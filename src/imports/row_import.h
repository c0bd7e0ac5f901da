#pragma once

#include <QString>
#include <functional>

#include "imports/batch_writer.h"
#include "sheets/workbook_reader.h"

namespace bexil::imports {

// How often the commands let the progress bar repaint during an import (ms).
inline constexpr int kProgressIntervalMs = 40;

// What an import tells its caller while it runs. A notice comes when every row read
// so far is stored; a progress report may come while the last rows are still being
// written (they are committed about every BatchWriter::kCommitIntervalMs).
struct ImportCallbacks {
    // The progress in per cent (100 x row / last row, rounded, the last row as the sheet
    // claims it before it is read), each time it changes; 100 at the end.
    std::function<void(int percent)> progress;
    // A notice for the user and how long it stays open (ms).
    std::function<void(const QString& message, int intervalMs)> notice;
    // The least time between two progress reports; 100 % always comes.
    int progressIntervalMs = 0;
};

struct ImportOutcome {
    int skipped = 0;
    // Why the import stopped early; empty when it read every row.
    QString error;
    bool failed() const { return !error.isEmpty(); }
};

enum class RowOutcome { Stored, Skipped };

// Hands rows 2 to N of the active sheet (N its last row, rows without cells as empty
// rows; only columns up to `lastColumn`) to `storeRow`, which writes through `writer`, as
// the sheet is read. A failure
// (a part of the sheet that cannot be read, a row the database refuses) stops the loop
// at that row: the rows before it are stored, that row is not. A skipped row does not
// advance the progress; it shows `skipNotice` for a second when one is given.
ImportOutcome importRows(BatchWriter& writer, const sheets::WorkbookReader& sheet, const ImportCallbacks& callbacks,
                         int lastColumn, const std::function<RowOutcome(const sheets::SheetRow& row)>& storeRow,
                         const QString& skipNotice = {});

}  // namespace bexil::imports
