#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace bexil::test {

// One job as the test printer's device received it.
struct ReceivedJob {
    QString document;                   // the kept document
    QMap<QString, QString> attributes;  // job attributes by IPP name ("copies", "media-col", ...)
    QString attribute(const QString& name) const { return attributes.value(name); }
    int copies() const { return attributes.value("copies", "1").toInt(); }
    QString text() const;              // the document's text (pdftotext)
    QString pageText(int page) const;  // the text of one page, from 1
    QStringList pageSizes() const;     // "WxH" in points of every page, rotation applied (pdfinfo)
    // Where a word was drawn on the pages, in points (pdftotext -bbox): a word printed
    // upright is wider than tall, one printed landscape on portrait paper taller than wide.
    QList<QRectF> wordBoxes(const QString& word) const;
};

// One job as a driver queue's printer received it: the stream the driver wrote.
struct ReceivedStream {
    QString file;
    QByteArray data;
    int copies = 1;  // the copies the spooler asked the driver for
};

// The print system of the tests (scripts/test-printer): a private cupsd with an office
// queue (its default destination) and a label queue. Uses the instance named by
// BEXIL_TEST_PRINTER_INFO (a queues.env), or starts one of its own in a temporary folder.
// Sets CUPS_SERVER for this process, and CUPS_SERVERROOT and HOME to a private folder, so
// the user options (default destination, presets) of one test never reach another test
// or the real user. Create it before
// anything talks to CUPS; tests use the one instance of the process.
class TestPrinter {
public:
    static TestPrinter& instance();
    ~TestPrinter();

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    QString officeQueue() const { return office_; }
    QString labelQueue() const { return label_; }
    QString server() const { return server_; }
    // Queues on CUPS' own label drivers (ZPL, EPL2, DYMO at 203 and 300 dpi) and its
    // generic PostScript driver; what their printers receive is kept (waitForStream).
    QStringList driverQueues() const { return driverQueues_; }
    // The queue's default resolution in its PPD; 300 when it names none.
    int resolutionOf(const QString& queue) const;

    // A queue of its own on the device of an existing queue, for a test that changes
    // defaults or state; removed when the process ends. "" on failure.
    QString addQueue(const QString& like);

    // The job of that title (a label job's print log token after it), once the device
    // behind the queue has received it.
    std::optional<ReceivedJob> waitForJob(const QString& queue, const QString& title, int timeoutMs = 20000) const;
    // The stream a driver queue's printer received for the job of that title.
    std::optional<ReceivedStream> waitForStream(const QString& queue, const QString& title,
                                                int timeoutMs = 30000) const;
    // A title no other job has, printable as text that pdftotext reads back unchanged.
    static QString uniqueTitle(const QString& prefix);

    // Runs a CUPS command-line tool (lpadmin, cupsdisable, lp, ...) against this server.
    bool run(const QString& program, const QStringList& args, QString* output = nullptr) const;
    // The environment entries a child process needs to reach this server.
    QStringList environment() const;

private:
    TestPrinter();
    bool load(const QString& envFile);
    QString spoolOf(const QString& queue) const;
    QString stateDir() const;

    QString error_;
    QString server_, office_, label_, officeSpool_, labelSpool_, driverOut_;
    QStringList driverQueues_;
    QMap<QString, QString> queueBase_;  // added queue -> queue it copies
    std::unique_ptr<QTemporaryDir> ownState_;
    QTemporaryDir clientRoot_;
};

}  // namespace bexil::test
