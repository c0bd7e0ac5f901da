/*
 * Connects the tests to a private CUPS server and reads back what its queues delivered. The
 * constructor sets the process environment, starts a server through the script unless an env file
 * describes one, and has load() take the queue names and folders from that file. The wait
 * functions poll those folders until a job with the wanted title appears, and ReceivedJob then
 * examines the document with pdftotext and pdfinfo. Added queues are kept in queueBase_, which
 * leads to the copied queue's folder and tells the destructor what to remove.
 */
#include "support/test_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

namespace bexil::test {
namespace {

const QString kScript = QStringLiteral(BEXIL_SOURCE_DIR "/scripts/test-printer");

// Standard error is merged into the returned text, so a failing tool's message reaches the caller.
// *ok is true only for a normal exit with code 0 within 60 seconds; a program that cannot be
// started also gives false.
QString runTool(const QString& program, const QStringList& args, bool* ok)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done = p.waitForFinished(60000);
    *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAll());
}

// "IPP_MEDIA_COL" -> "media-col"
QString ippName(const QString& envName) { return envName.mid(4).toLower().replace('_', '-'); }

// The attributes lie beside the document under its name plus a suffix: job1.pdf.attrs describes
// job1.pdf. Lines are cut at the first '=', so a value may itself contain one.
std::optional<ReceivedJob> readJob(const QString& attrsFile)
{
    QFile f(attrsFile);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    ReceivedJob job;
    job.document = attrsFile.chopped(QStringLiteral(".attrs").size());
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith("IPP_") && eq > 0)
            job.attributes.insert(ippName(QString::fromUtf8(line.left(eq))), QString::fromUtf8(line.mid(eq + 1)));
    }
    return job;
}

// A label job's title carries the token of its print log row after the title proper.
bool isTitled(const QString& jobName, const QString& title)
{
    // For the title "A-1", "A-1 #57" passes because the token starts at 3, the title's length.
    // "A-12 #57" also begins with the title, but its token starts at 4, so it fails. Without a
    // token capturedStart is -1, which equals no length.
    static const QRegularExpression token(" #\\d+$");
    return jobName == title || (jobName.startsWith(title) && token.match(jobName).capturedStart() == title.size());
}

}  // namespace

QString ReceivedJob::text() const
{
    bool ok = false;
    return runTool("pdftotext", {"-layout", document, "-"}, &ok);
}

QString ReceivedJob::pageText(int page) const
{
    bool ok = false;
    const QString n = QString::number(page);
    return runTool("pdftotext", {"-f", n, "-l", n, "-layout", document, "-"}, &ok);
}

QStringList ReceivedJob::pageSizes() const
{
    bool ok = false;
    // Given a page range, pdfinfo prints a size and a rotation line for each page. It stops at the
    // last page, so 999 is just an upper bound.
    const QString info = runTool("pdfinfo", {"-f", "1", "-l", "999", document}, &ok);
    static const QRegularExpression size(R"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+))");
    static const QRegularExpression rot(R"(Page\s+\d+\s+rot:\s+(\d+))");
    QStringList sizes;
    QList<int> rotations;
    for (auto m = rot.globalMatch(info); m.hasNext();)
        rotations << m.next().captured(1).toInt();
    int i = 0;
    for (auto m = size.globalMatch(info); m.hasNext(); ++i) {
        const auto hit = m.next();
        QString w = QString::number(qRound(hit.captured(1).toDouble()));
        QString h = QString::number(qRound(hit.captured(2).toDouble()));
        // The size is reported before rotation, so a quarter turn swaps the sides: 595.28 x 841.89
        // with rot 90 becomes "842x595". 270 % 180 is 90 as well, while 0 and 180 leave the sides
        // alone.
        if (i < rotations.size() && rotations[i] % 180 == 90)
            std::swap(w, h);
        sizes << w + "x" + h;
    }
    return sizes;
}

// Compares with whole words as pdftotext split them, so a part of a word or a phrase with a space
// finds nothing. The boxes of all pages come in one list, without page numbers.
QList<QRectF> ReceivedJob::wordBoxes(const QString& word) const
{
    bool ok = false;
    const QString boxes = runTool("pdftotext", {"-bbox", document, "-"}, &ok);
    static const QRegularExpression box(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<QRectF> found;
    for (auto m = box.globalMatch(boxes); m.hasNext();) {
        const auto hit = m.next();
        if (hit.captured(5) == word)
            found << QRectF(QPointF(hit.captured(1).toDouble(), hit.captured(2).toDouble()),
                            QPointF(hit.captured(3).toDouble(), hit.captured(4).toDouble()));
    }
    return found;
}

TestPrinter& TestPrinter::instance()
{
    static TestPrinter printer;
    return printer;
}

TestPrinter::TestPrinter()
{
    // A child run as another user must reach these folders.
    QFile::setPermissions(clientRoot_.path(), QFileDevice::Permissions(0x7755));
    // libcups keeps the user's options (default destination, presets) in $HOME/.cups.
    qputenv("CUPS_SERVERROOT", clientRoot_.path().toUtf8());
    qputenv("HOME", clientRoot_.path().toUtf8());
    QString envFile = qEnvironmentVariable("BEXIL_TEST_PRINTER_INFO");
    if (envFile.isEmpty()) {
        ownState_ = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(ownState_->path(), QFileDevice::Permissions(0x7755));
        bool started = false;
        const QString out = runTool(kScript, {"start", ownState_->path()}, &started);
        if (!started) {
            error_ = "scripts/test-printer start failed: " + out;
            return;
        }
        envFile = ownState_->path() + "/queues.env";
    }
    if (!load(envFile))
        return;
    qputenv("CUPS_SERVER", server_.toUtf8());
}

TestPrinter::~TestPrinter()
{
    // Queues go first, while the server still runs; a server shared with other processes outlives
    // this one and would keep them.
    if (!queueBase_.isEmpty()) {
        QLockFile lock(stateDir() + "/queues.lock");
        // Zero keeps the lock from counting as stale by its age, however long another process
        // holds it.
        lock.setStaleLockTime(0);
        lock.lock();
        for (auto it = queueBase_.cbegin(); it != queueBase_.cend(); ++it)
            run("lpadmin", {"-x", it.key()});
    }
    // The script gets the folder while it still exists: ownState_ deletes it after this body ends.
    if (ownState_) {
        bool ok = false;
        runTool(kScript, {"stop", ownState_->path()}, &ok);
    }
}

bool TestPrinter::load(const QString& envFile)
{
    QFile f(envFile);
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = "no test printer: cannot read " + envFile;
        return false;
    }
    QMap<QString, QString> values;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    server_ = values.value("CUPS_SERVER");
    office_ = values.value("BEXIL_OFFICE_QUEUE");
    label_ = values.value("BEXIL_LABEL_QUEUE");
    officeSpool_ = values.value("BEXIL_SPOOL_OFFICE");
    labelSpool_ = values.value("BEXIL_SPOOL_LABEL");
    driverOut_ = values.value("BEXIL_DRIVER_OUT");
    QString drivers = values.value("BEXIL_DRIVER_QUEUES");
    // The value is a quoted, space-separated list: "q1 q2" in quotes gives the entries q1 and q2.
    drivers.remove('"');
    driverQueues_ = drivers.split(' ', Qt::SkipEmptyParts);
    if (server_.isEmpty() || office_.isEmpty() || label_.isEmpty() || officeSpool_.isEmpty() || labelSpool_.isEmpty()) {
        error_ = "incomplete test printer description " + envFile;
        return false;
    }
    return true;
}

// The server address is used as the path of a socket in the state folder: /tmp/x/cups.sock gives
// /tmp/x.
QString TestPrinter::stateDir() const { return QFileInfo(server_).absolutePath(); }

// An added queue shares the device of the queue it copies, so its jobs land in that queue's spool.
// Other names stand for themselves, and one that is neither the office nor the label queue gives
// an empty path, on which waitForJob returns at once.
QString TestPrinter::spoolOf(const QString& queue) const
{
    const QString base = queueBase_.value(queue, queue);
    return base == label_ ? labelSpool_ : base == office_ ? officeSpool_ : QString();
}

QString TestPrinter::addQueue(const QString& like)
{
    QString device;
    if (!run("lpstat", {"-v", like}, &device))
        return {};
    // lpstat answers in the form "device for Q: file:/tmp/x". The search includes the space, so it
    // finds the colon after the queue name and not the one inside the URI.
    const qsizetype at = device.indexOf(": ");
    if (at < 0)
        return {};
    device = device.mid(at + 2).trimmed();
    const QString name = "T" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // cupsd 2.4.2 can crash when queues are added at the same moment (OpenPrinting/cups#466):
    // the test processes add and remove theirs one at a time, with the PPD of the queue they copy.
    QLockFile lock(stateDir() + "/queues.lock");
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return {};
    // After -p, -E enables the queue and makes it accept jobs; placed before it, the option would
    // ask for encryption instead.
    if (!run("lpadmin", {"-p", name, "-E", "-v", device, "-P", stateDir() + "/etc/ppd/" + like + ".ppd"}))
        return {};
    // Recorded only once lpadmin has succeeded, so the destructor removes just the queues that
    // were made.
    queueBase_.insert(name, like);
    return name;
}

std::optional<ReceivedJob> TestPrinter::waitForJob(const QString& queue, const QString& title, int timeoutMs) const
{
    const QString spool = spoolOf(queue);
    if (spool.isEmpty())
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    do {
        for (const QString& name : QDir(spool).entryList({"*.attrs"}, QDir::Files)) {
            auto job = readJob(spool + "/" + name);
            if (job && isTitled(job->attribute("job-name"), title))
                return job;
        }
        QThread::msleep(100);
    } while (timer.elapsed() < timeoutMs);
    return std::nullopt;
}

// Takes the first number of the PPD entry: "203dpi" gives 203, and "600x300dpi" gives 600.
int TestPrinter::resolutionOf(const QString& queue) const
{
    QFile ppd(stateDir() + "/etc/ppd/" + queue + ".ppd");
    if (ppd.open(QIODevice::ReadOnly)) {
        static const QRegularExpression line(R"(\*DefaultResolution:\s*(\d+))");
        const auto m = line.match(QString::fromLatin1(ppd.readAll()));
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return 300;
}

std::optional<ReceivedStream> TestPrinter::waitForStream(const QString& queue, const QString& title,
                                                         int timeoutMs) const
{
    if (driverOut_.isEmpty())
        return std::nullopt;
    // The folder is named after the copied queue, not the added one.
    const QString out = driverOut_ + "/" + queueBase_.value(queue, queue);
    QElapsedTimer timer;
    timer.start();
    do {
        for (const QString& name : QDir(out).entryList({"*.job"}, QDir::Files)) {
            QFile job(out + "/" + name);
            if (!job.open(QIODevice::ReadOnly))
                continue;
            QMap<QByteArray, QByteArray> fields;
            for (const QByteArray& line : job.readAll().split('\n'))
                if (const qsizetype eq = line.indexOf('='); eq > 0)
                    fields.insert(line.left(eq), line.mid(eq + 1));
            if (!isTitled(QString::fromUtf8(fields.value("title")), title))
                continue;
            ReceivedStream stream;
            stream.file = out + "/" + name.chopped(4) + ".prn";
            stream.copies = fields.value("copies", "1").toInt();
            QFile data(stream.file);
            if (!data.open(QIODevice::ReadOnly))
                return std::nullopt;
            stream.data = data.readAll();
            return stream;
        }
        QThread::msleep(100);
    } while (timer.elapsed() < timeoutMs);
    return std::nullopt;
}

QString TestPrinter::uniqueTitle(const QString& prefix)
{
    // Upper case: fonts join "ff" or "fi" into one glyph, and pdftotext gives it back as such.
    return prefix + "-" + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
}

bool TestPrinter::run(const QString& program, const QStringList& args, QString* output) const
{
    bool ok = false;
    const QString out = runTool(program, args, &ok);
    if (output)
        *output = out;
    return ok;
}

QStringList TestPrinter::environment() const
{
    return {"CUPS_SERVER=" + server_, "CUPS_SERVERROOT=" + clientRoot_.path(), "HOME=" + clientRoot_.path()};
}

}  // namespace bexil::test
