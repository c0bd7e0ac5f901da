#pragma once

#include <QString>
#include <QVariant>

namespace bexil::data {
class Database;
}

namespace bexil::labels {

class LabelPrinter;

// A print log row stored before its job goes out, and the token the job's title carries.
struct PendingPrint {
    qint64 row = 0;
    qint64 token = 0;
};

// The user whose prints are logged: the current user of this workstation's file.
QVariant currentUser(data::Database& local);
// Stores the print log row of one record, pending: the user, format, date, time, quantity.
// The rows of one job share its token (0: a new one).
PendingPrint logPendingPrint(data::Database& db, const QVariant& user, const QString& format, double quantity,
                             qint64 token = 0);
// The title of the pending row's job: the row is found again by it in the spooler's history.
QString pendingJobTitle(const QString& title, const PendingPrint& pending);
// The row's job is in the spooler with its document: the row holds the job's id.
void confirmPrint(data::Database& db, qint64 row, int jobId);
// The row's job never reached the spooler.
void dropPrint(data::Database& db, qint64 row);

// What settling the pending rows did.
struct SettledPrints {
    int removedRows = 0;
    double removedLabels = 0;  // the quantities of the removed rows
};

// Settles the pending rows left by a run that ended between storing a row and its
// confirmation, against the spooler's job history: a row whose job holds its document is
// confirmed with the job's id; a row whose job never reached the spooler is removed (a job
// created without its document is cancelled). Rows stay pending while the spooler cannot be
// asked. On a database server only this workstation's rows are settled.
SettledPrints settlePendingPrints(data::Database& db, LabelPrinter& printer);

// The notice about removed rows.
QString removedPrintsText(const SettledPrints& settled);

// settlePendingPrints, and a notice when rows were removed.
void settlePrintLog(data::Database& db, LabelPrinter& printer);

// For the kill tests: BEXIL_TEST_EXIT_AT=point[:n] ends the process at once the n-th time
// (the first without n) the print run passes that point ("pending": the row is stored and no
// job sent yet; "accepted": the spooler took the job, the row is not yet confirmed).
void exitAtTestPoint(const char* point);
inline constexpr int kTestExitCode = 99;

}  // namespace bexil::labels
