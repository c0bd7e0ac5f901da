#pragma once

#include <QString>
#include <QStringList>

// Direct IPP requests to the CUPS server about one queue.
namespace bexil::printers::cups {

// The state and the job defaults of a queue as the server reports them.
struct QueueInfo {
    bool found = false;
    bool reachable = false;  // the server answered (found or not)
    QString reason;          // the server's words when the queue was not found
    QString deviceUri;
    int state = 0;             // printer-state: 3 idle, 4 processing, 5 stopped
    bool accepting = false;    // printer-is-accepting-jobs
    QStringList stateReasons;  // printer-state-reasons without "none"
    int queuedJobs = 0;        // queued-job-count: pending, held and processing jobs
    int copiesDefault = 1;
    int orientationDefault = 3;  // orientation-requested-default: 3 portrait, 4 landscape
    QString sidesDefault;        // sides-default
    QString mediaDefault;        // media-default keyword
    int maxCopies = 0;           // upper bound of copies-supported; 0 when not reported
};

QueueInfo queueInfo(const QString& queue);

// One queue default to write: an attribute name ending in "-default" and its value.
struct DefaultValue {
    enum Type { Integer, Enum, Keyword } type;
    const char* name;
    int number = 0;
    QString keyword;
};

enum class WriteResult { Written, Refused, Failed };

// Writes queue defaults with CUPS-Add-Modify-Printer. Refused when the server denies the
// administrative request (not root nor in the admin group) or does not know the queue:
// the request would create a queue of that name, so it is never sent for an unknown one.
// Written without a request when the queue holds every value already.
WriteResult writeDefaults(const QString& queue, const QList<DefaultValue>& values);

// The printer URI of a queue on the default server.
QByteArray queueUri(const QString& queue);

}  // namespace bexil::printers::cups
