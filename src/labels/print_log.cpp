#include "labels/print_log.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTime>
#include <cstdio>
#include <limits>
#include <unistd.h>

#include "data/database.h"
#include "data/numbers.h"
#include "labels/label_printer.h"

namespace bexil::labels {
namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// How far the job's creation may lie from the row's time (the clocks of another print
// server may differ): the token tells the rows apart, the time the databases.
constexpr qint64 kMatchWindowSecs = 3600;

// The " #" in front makes the comparison by ending exact: token 23 does not match a title that
// ends with " #123".
QString tokenSuffix(qint64 token) { return QStringLiteral(" #") + QString::number(token); }

// The job of a pending row; one that holds its document before one that does not.
const printers::SpoolerJob* jobOf(const QList<printers::SpoolerJob>& history, qint64 token, const QDateTime& logged)
{
    // The first match is kept until one with a document replaces it. The pointer refers into the
    // history list, which must outlive it.
    const printers::SpoolerJob* found = nullptr;
    for (const printers::SpoolerJob& job : history)
        if (job.title.endsWith(tokenSuffix(token)) && qAbs(logged.secsTo(job.created)) <= kMatchWindowSecs
            && (!found || job.hasDocument))
            found = &job;
    return found;
}

}  // namespace

QVariant currentUser(data::Database& local) { return local.scalar("select cuuser from 公司信息 order by id limit 1"); }

// The deployment that print log rows name: never null, so that rows of a database without
// one still have an owner to compare.
QString deploymentOf(const data::Database& db)
{
    return db.deploymentId().isNull() ? QStringLiteral("") : db.deploymentId();
}

// Stores a print log row with its job id and owner; returns its key.
qint64 insertPrint(data::Database& db, const QList<QVariant>& values, qint64 jobId)
{
    db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量, 作业号, 部署, 运行) "
               "values (?, ?, ?, ?, ?, ?, ?, ?)",
               values + QList<QVariant>{jobId, deploymentOf(db), db.runId()});
    return db.lastInsertId();
}

PendingPrint logPendingPrint(data::Database& db, const QVariant& user, const QString& format, double quantity,
                             qint64 token)
{
    if (token == 0)
        token = QRandomGenerator::system()->bounded(1, std::numeric_limits<int>::max());
    const QList<QVariant> values{user, format, QDate::currentDate().toString(Qt::ISODate),
                                 QTime::currentTime().toString(kTimeFormat), quantity};
    return PendingPrint{insertPrint(db, values, -token), token, values};
}

QString pendingJobTitle(const QString& title, const PendingPrint& pending)
{
    return title + tokenSuffix(pending.token);
}

int confirmPrints(data::Database& db, const QList<PendingPrint>& rows, int jobId, notices::Notices& notices)
{
    int restored = 0;
    for (const PendingPrint& row : rows)
        if (db.execute("update detail set 作业号 = ? where id = ?", {jobId, row.row}) == 0) {
            insertPrint(db, row.values, jobId);
            ++restored;
        }
    if (restored > 0)
        notices.showNotice(QStringLiteral("打印日志"), restoredPrintsText(restored, jobId), false, 0);
    return restored;
}

int confirmPrint(data::Database& db, const PendingPrint& row, int jobId, notices::Notices& notices)
{
    return confirmPrints(db, {row}, jobId, notices);
}

QString restoredPrintsText(int rows, int jobId)
{
    return QStringLiteral("有%1条打印记录在作业送到打印机时被另一个程序从打印日志中删除了。打印机已接受作业 %2，"
                          "这些记录已重新写入打印日志。")
        .arg(rows)
        .arg(jobId);
}

void dropPrint(data::Database& db, qint64 row) { db.execute("delete from detail where id = ?", {row}); }

SettledPrints settlePendingPrints(data::Database& db, LabelPrinter& printer)
{
    SettledPrints settled;
    // The spooler of this deployment knows only its own jobs; rows of an older release name
    // only their workstation.
    const QString own = " and (" + db.dialect().ownPrintRows + ")";
    const data::Rows pending = db.query("select id, 打印日期, 打印时间, 打印数量, -作业号, 运行 from detail "
                                        "where 作业号 < 0"
                                            + own + " order by id",
                                        {deploymentOf(db)});
    QList<data::Values> settleable;
    for (const data::Values& row : pending.rows) {
        const QVariant run = row[5];
        if (run.isNull() || run.toLongLong() == db.runId() || db.runEnded(run.toLongLong()))
            settleable << row;
    }
    if (settleable.isEmpty())
        return settled;
    const std::optional<QList<printers::SpoolerJob>> history = printer.jobHistory();
    if (!history)
        return settled;
    data::Transaction t(db);
    for (const data::Values& row : settleable) {
        const QDateTime logged(QDate::fromString(row[1].toString(), Qt::ISODate),
                               QTime::fromString(row[2].toString(), kTimeFormat));
        const printers::SpoolerJob* job = jobOf(*history, row[4].toLongLong(), logged);
        if (job && job->hasDocument) {
            db.execute("update detail set 作业号 = ? where id = ?", {job->id, row[0]});
            continue;
        }
        if (row[5].isNull())
            continue;  // its owner is unknown: it may still be running
        if (job && !job->finished)
            printer.cancelJob(*job);
        dropPrint(db, row[0].toLongLong());
        ++settled.removedRows;
        settled.removedLabels += row[3].toDouble();
    }
    t.commit();
    return settled;
}

QString removedPrintsText(const SettledPrints& settled)
{
    return QStringLiteral("有%1条打印记录（共%2张标签）的打印作业没有送到打印机：程序在送出作业之前中断了。"
                          "这些标签没有打印，已从打印日志中删除。")
        .arg(settled.removedRows)
        .arg(data::formatNumber(settled.removedLabels));
}

void settlePrintLog(data::Database& db, LabelPrinter& printer, notices::Notices& notices)
{
    const SettledPrints settled = settlePendingPrints(db, printer);
    if (settled.removedRows > 0)
        notices.showNotice(QStringLiteral("打印日志"), removedPrintsText(settled), false, 0);
}

void exitAtTestPoint(const char* point)
{
    static const QList<QByteArray> wanted = qgetenv("BEXIL_TEST_EXIT_AT").split(':');
    static int passes = 0;
    // Only passes of the chosen point are counted: "accepted:2" ends the process at the second
    // accepted job. An unset variable names no point.
    if (wanted.value(0) != point)
        return;
    if (++passes == wanted.value(1, "1").toInt()) {
        // _exit skips the flushing of stdio buffers, so stdout is flushed by hand.
        std::fflush(stdout);
        ::_exit(kTestExitCode);
    }
}

}  // namespace bexil::labels
