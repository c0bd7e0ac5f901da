#pragma once

#include <QString>
#include <QVariant>

#include "notices/notices.h"

namespace bexil::data {
class Database;
}

namespace bexil::labels {

class LabelPrinter;

// A print log row stored before its job goes out, the token the job's title carries, and
// what the row holds (识别代码, 标签格式, 打印日期, 打印时间, 打印数量), to store it again.
struct PendingPrint {
    qint64 row = 0;
    qint64 token = 0;
    QList<QVariant> values;
};

// The user whose prints are logged: the current user of this workstation's file.
QVariant currentUser(data::Database& local);
// Stores the print log row of one record, pending: the user, format, date, time, quantity,
// and its owner (the database's deployment and this run). The rows of one job share its
// token (0: a new one).
PendingPrint logPendingPrint(data::Database& db, const QVariant& user, const QString& format, double quantity,
                             qint64 token = 0);
// The title of the pending row's job: the row is found again by it in the spooler's history.
QString pendingJobTitle(const QString& title, const PendingPrint& pending);
// The rows' job is in the spooler with its document: the rows hold the job's id. A row
// that is no longer there (another program took it for one whose job never went out) is
// stored again, confirmed, and the user is told. Returns how many were stored again.
int confirmPrints(data::Database& db, const QList<PendingPrint>& rows, int jobId, notices::Notices& notices);
int confirmPrint(data::Database& db, const PendingPrint& row, int jobId, notices::Notices& notices);
// The notice about rows stored again.
QString restoredPrintsText(int rows, int jobId);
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
// asked. Only this deployment's rows are settled (the spooler knows only its jobs), and
// only those of runs that have ended or of this run: a row of a run that may still be
// sending its job is left alone. A row of an older release, which names no owner, is only
// confirmed, never removed.
SettledPrints settlePendingPrints(data::Database& db, LabelPrinter& printer);

// The notice about removed rows.
QString removedPrintsText(const SettledPrints& settled);

// settlePendingPrints, and a notice when rows were removed.
void settlePrintLog(data::Database& db, LabelPrinter& printer, notices::Notices& notices);

// For the kill tests: BEXIL_TEST_EXIT_AT=point[:n] ends the process at once the n-th time
// (the first without n) the print run passes that point ("pending": the row is stored and no
// job sent yet; "accepted": the spooler took the job, the row is not yet confirmed).
void exitAtTestPoint(const char* point);
inline constexpr int kTestExitCode = 99;

}  // namespace bexil::labels
