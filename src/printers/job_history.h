#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace bexil::printers {

// One job of this user as the spooler remembers it, finished or not.
struct SpoolerJob {
    QString queue;
    int id = 0;
    QString title;
    QDateTime created;
    bool hasDocument = false;  // the spooler holds (or held) the job's document
    bool finished = false;     // completed, cancelled or aborted
};

// Every job of this user on the configured server, finished ones included; nullopt when
// the server cannot be asked.
std::optional<QList<SpoolerJob>> jobHistory();

// Cancels a job that is not finished. A job left without its document is aborted by the
// spooler itself after a while (MultipleOperationTimeout), so a refusal changes only when.
void cancelJob(const SpoolerJob& job);

}  // namespace bexil::printers
