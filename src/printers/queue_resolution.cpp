/*
 * Finds a queue's resolution by asking the server for its IPP default first and fetching the
 * queue's PPD only when that yields nothing. Both helpers return 0 for "not known", including when
 * the server cannot be reached, and queueResolution turns a double 0 into the assumed value.
 */
#include "printers/queue_resolution.h"

#include <QFile>
#include <QRegularExpression>
#include <cups/cups.h>
#include <cups/ppd.h>

#include "printers/cups_queue.h"
#include "printers/spooler_connection.h"

namespace bexil::printers {
namespace {

constexpr double kCentimetresPerInch = 2.54;

int dotsPerInchOf(int across, ipp_res_t units)
{
    // Adding 0.5 rounds to the nearest whole number: 80 dots per cm is 203.2, so 203 dpi.
    return units == IPP_RES_PER_CM ? int(across * kCentimetresPerInch + 0.5) : across;
}

// printer-resolution-default of the queue; 0 when it reports none.
int reportedResolution(const QString& queue)
{
    static const char* const wanted[] = {"printer-resolution-default"};
    http_t* http = spooler();
    if (!http)
        return 0;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, cups::queueUri(queue).constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    // cupsDoRequest frees the request, so only the response is deleted below. A failed request may
    // return null, which ippFindAttribute and ippDelete both accept.
    ipp_t* response = cupsDoRequest(http, request, "/");
    int dpi = 0;
    if (ipp_attribute_t* attr = ippFindAttribute(response, wanted[0], IPP_TAG_RESOLUTION)) {
        int across = 0, down = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        // The return value is the resolution across the paper; down is required by the call but
        // not used, so 300x600 gives 300.
        across = ippGetResolution(attr, 0, &down, &units);
        dpi = dotsPerInchOf(across, units);
    }
    ippDelete(response);
    return dpi;
}

// The default resolution the queue's PPD names ("*DefaultResolution: 203dpi" or
// "300x600dpi"); 0 without a PPD or one.
int ppdResolution(const QString& queue)
{
    http_t* http = spooler();
    if (!http)
        return 0;
    // An empty path makes cupsGetPPD3 choose a temporary file and write its name here; removing
    // that file is left to the caller.
    char path[1024] = "";
    time_t modified = 0;
    // libcups has no other way to a queue's PPD.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const http_status_t got = cupsGetPPD3(http, queue.toUtf8().constData(), &modified, path, sizeof path);
#pragma GCC diagnostic pop
    if (got != HTTP_STATUS_OK)
        return 0;
    QFile ppd(QString::fromLocal8Bit(path));
    const bool opened = ppd.open(QIODevice::ReadOnly);
    const QByteArray text = opened ? ppd.readAll() : QByteArray();
    // The text is already in memory, so the file can go before parsing, whether or not it could be
    // opened.
    ppd.remove();
    // MultilineOption lets ^ match at each line of the PPD. Only the first number is captured:
    // "300x600dpi" gives 300.
    static const QRegularExpression line(QStringLiteral("^\\*DefaultResolution:\\s*(\\d+)(?:x\\d+)?(dpi|dpcm)"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return 0;
    return dotsPerInchOf(m.captured(1).toInt(), m.captured(2) == "dpcm" ? IPP_RES_PER_CM : IPP_RES_PER_INCH);
}

}  // namespace

QueueResolution queueResolution(const QString& queue)
{
    if (queue.isEmpty())
        return {};
    int dpi = reportedResolution(queue);
    if (dpi <= 0)
        dpi = ppdResolution(queue);
    // The empty result carries its defaults: 300 dpi with reported false.
    if (dpi <= 0)
        return {};
    return QueueResolution{dpi, true};
}

QString resolutionNote(const QueueResolution& resolution)
{
    if (!resolution.reported)
        return QString("(分辨率未知,按%1 dpi)").arg(resolution.dotsPerInch);
    return QString("(%1 dpi)").arg(resolution.dotsPerInch);
}

}  // namespace bexil::printers
