/*
 * Turns print settings into default values of the current printer's CUPS queue and mirrors them in
 * the shared CurrentPrinter, which later calls read. Status and job count are asked from the
 * server on each call. The functions for the default destination work on the user's CUPS
 * destination list instead and leave CurrentPrinter alone.
 */
#include "printers/printer_services.h"

#include <cups/cups.h>

#include "data/numbers.h"
#include "printers/cups_queue.h"
#include "printers/current_printer.h"
#include "printers/spooler_connection.h"

namespace bexil::printers {

namespace {

using cups::DefaultValue;
using cups::WriteResult;

void ApplyOrientation(int duplex, int orientation)
{
    CurrentPrinter& current = currentPrinter();
    if (current.deviceName.isEmpty())
        return;
    cups::writeDefaults(current.deviceName,
                        {
                            {DefaultValue::Enum, "orientation-requested-default", orientationToIpp(orientation), {}},
                            {DefaultValue::Keyword, "sides-default", 0, duplexToSides(duplex)},
                        });
    // The write result is not looked at: the current printer takes both values even when the queue
    // refused them, unlike the paper in SelectPaper.
    current.orientation = orientation;
    current.duplex = duplex;
}

}  // namespace

void SetPortrait(QWidget*) { ApplyOrientation(1, 1); }

void SetLandscape(QWidget*) { ApplyOrientation(1, 2); }

void SetCopies(qint16 copies, QWidget*)
{
    // A copy of the name, so that selectPrinter is not handed a reference into the state it
    // re-selects.
    const QString name = currentPrinter().deviceName;
    if (name.isEmpty())
        return;
    cups::writeDefaults(name, {{DefaultValue::Integer, "copies-default", copies, {}}});
    selectPrinter(name);
}

bool SetDefaultCopies(qint16 copies)
{
    // Only Refused counts as failure; any other result gives true. Unlike SetCopies, the current
    // printer is not selected again.
    return cups::writeDefaults(currentPrinter().deviceName, {{DefaultValue::Integer, "copies-default", copies, {}}})
        != WriteResult::Refused;
}

qint32 GetPrinterStatus() { return statusWord(cups::queueInfo(currentPrinter().deviceName)); }

// The bits add up: a stopped queue that also rejects jobs gives 0x1 | 0x1000 = 0x1001.
qint32 statusWord(const cups::QueueInfo& info)
{
    if (!info.found)
        return 0;
    qint32 status = 0;
    if (info.state == IPP_PSTATE_STOPPED)
        status |= StatusPaused;
    if (info.state == IPP_PSTATE_PROCESSING)
        status |= StatusPrinting;
    if (!info.accepting)
        status |= StatusNotAvailable;
    // "media-jam" or "media-empty-error" sets the error bit, "toner-low-warning" does not.
    // "paused" is left out because the stopped state already reports it.
    for (const QString& reason : info.stateReasons)
        if (!reason.endsWith("-report") && !reason.endsWith("-warning") && reason != "paused")
            status |= StatusError;
    return status;
}

qint32 GetPrinterJobCount() { return cups::queueInfo(currentPrinter().deviceName).queuedJobs; }

qint16 SelectForm(const QString& formName, QWidget*)
{
    CurrentPrinter& current = currentPrinter();
    if (!cups::queueInfo(current.deviceName).found)
        return 0;
    const Paper paper = paperNamed(printerPapers(current.deviceName), formName);
    if (!paper.isValid())
        return 0;
    current.paper = paper;
    return 1;
}

void SelectPaper(const QString& formName, qint16 paperCode, qint32 width, qint32 length)
{
    CurrentPrinter& current = currentPrinter();
    const QList<Paper> papers = printerPapers(current.deviceName);
    Paper paper = paperNamed(papers, formName);
    // The validity test keeps a match by name and, after that, the first paper found with the
    // code.
    for (const Paper& p : papers)
        if (!paper.isValid() && p.code == paperCode)
            paper = p;
    // Last resort, for positive sizes only: 450 and 1090 tenths become the media
    // "Custom.45x109mm".
    if (!paper.isValid() && width > 0 && length > 0) {
        const QString size = data::formatNumber(width / 10.0) + "x" + data::formatNumber(length / 10.0) + "mm";
        paper = Paper{formName, "Custom." + size, paperCode, width, length, false};
    }
    if (!paper.isValid())
        return;
    const WriteResult written =
        cups::writeDefaults(current.deviceName, {{DefaultValue::Keyword, "media-default", 0, paper.media}});
    // A refused write leaves the old paper, so the program and the queue do not drift apart here.
    if (written != WriteResult::Refused)
        current.paper = paper;
}

bool LoadDevMode(const QString& printerName, DevModeCache& cache, notices::Notices& notices)
{
    DevMode mode;
    // The queue is read on every call, into a local, so a failed read leaves the cached printer
    // and mode untouched.
    if (!readDevMode(printerName, mode)) {
        cache.usable = false;
        notices.message("打印机" + printerName + "不可用！请检查是否正确安装了该打印机。",
                        notices::MessageIcon::Information, "打印机设置");
        return false;
    }
    cache.usable = true;
    // The same printer keeps its cached mode, including changes made to it since; forceReread
    // empties the name to get past this test.
    if (cache.printer != printerName) {
        cache.printer = printerName;
        cache.mode = mode;
    }
    return true;
}

QString DefaultPrinterName()
{
    http_t* http = spooler();
    // A null name asks libcups for the default destination.
    cups_dest_t* dest = http ? cupsGetNamedDest(http, nullptr, nullptr) : nullptr;
    const QString name = dest ? QString::fromUtf8(dest->name) : QString();
    cupsFreeDests(dest ? 1 : 0, dest);
    return name;
}

bool SetDefaultPrinter(const QString& printerName)
{
    cups_dest_t* dests = nullptr;
    http_t* http = spooler();
    if (!http)
        return false;
    const int count = cupsGetDests2(http, &dests);
    const QByteArray name = printerName.toUtf8();
    bool ok = !printerName.isEmpty() && cupsGetDest(name.constData(), nullptr, count, dests) != nullptr;
    if (ok) {
        // This only marks the default in the list in memory; cupsSetDests2 saves the list, so it
        // must follow and be given all the destinations.
        cupsSetDefaultDest(name.constData(), nullptr, count, dests);
        ok = cupsSetDests2(http, count, dests) == 0;
    }
    cupsFreeDests(count, dests);
    return ok;
}

}  // namespace bexil::printers
