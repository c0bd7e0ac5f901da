#include "printers/cups_queue.h"

#include <algorithm>
#include <cups/cups.h>

#include "printers/spooler_connection.h"

namespace bexil::printers::cups {
namespace {

// Takes the first value whatever its tag; a missing attribute and one without text both give a
// null QString.
QString keyword(ipp_t* response, const char* name)
{
    ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const char* value = attr ? ippGetString(attr, 0, nullptr) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

int integer(ipp_t* response, const char* name, int fallback)
{
    ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_ZERO);
    if (!attr)
        return fallback;
    // Enums are read with the same call as integers, and printer-state and the orientation arrive
    // as enums. A value with any other tag, such as no-value, gives the fallback.
    const ipp_tag_t tag = ippGetValueTag(attr);
    return tag == IPP_TAG_INTEGER || tag == IPP_TAG_ENUM ? ippGetInteger(attr, 0) : fallback;
}

// The server's answer to the request (which it frees) on the program's connection; nullptr
// when it gives none.
ipp_t* ask(ipp_t* request, const char* resource)
{
    http_t* http = spooler();
    if (!http) {
        ippDelete(request);
        return nullptr;
    }
    return cupsDoRequest(http, request, resource);
}

// The queue's answer to Get-Printer-Attributes for the named attributes; nullptr when
// the server gives none.
ipp_t* printerAttributes(const QString& queue, const char* const* names, int count)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri(queue).constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, names);
    return ask(request, "/");
}

// The success codes are the lowest IPP status codes, so one comparison takes them all in, also the
// one for ignored attributes. No answer at all counts as no queue.
bool isQueue(ipp_t* response) { return response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE; }

// Whether the queue's answer already holds exactly this value.
bool holds(ipp_t* response, const DefaultValue& v)
{
    ipp_attribute_t* attr = ippFindAttribute(response, v.name, IPP_TAG_ZERO);
    // A default with several values is never equal to the single wanted one, even when its first
    // value matches.
    if (!attr || ippGetCount(attr) != 1)
        return false;
    switch (v.type) {
    case DefaultValue::Integer: return ippGetValueTag(attr) == IPP_TAG_INTEGER && ippGetInteger(attr, 0) == v.number;
    case DefaultValue::Enum: return ippGetValueTag(attr) == IPP_TAG_ENUM && ippGetInteger(attr, 0) == v.number;
    case DefaultValue::Keyword:
        return ippGetValueTag(attr) == IPP_TAG_KEYWORD
            && v.keyword == QString::fromUtf8(ippGetString(attr, 0, nullptr));
    }
    return false;
}

// A refused administrative request must never wait for a password typed on a terminal.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

}  // namespace

QByteArray queueUri(const QString& queue)
{
    char uri[HTTP_MAX_URI];
    // The name is percent-encoded, so a space in it becomes %20. The host given here does not pick
    // the server: the requests go over the default connection.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    return QByteArray(uri);
}

QueueInfo queueInfo(const QString& queue)
{
    static const char* const wanted[] = {
        "device-uri",       "printer-state",    "printer-state-reasons",         "printer-is-accepting-jobs",
        "queued-job-count", "copies-default",   "orientation-requested-default", "sides-default",
        "media-default",    "copies-supported",
    };
    QueueInfo info;
    if (queue.isEmpty())
        return info;
    ipp_t* response = printerAttributes(queue, wanted, int(std::size(wanted)));
    info.reachable = response != nullptr;
    info.reason = response ? QString::fromUtf8(cupsLastErrorString()) : spoolerReason(spooler());
    if (isQueue(response)) {
        info.found = true;
        info.deviceUri = keyword(response, "device-uri");
        info.state = integer(response, "printer-state", 0);
        ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        info.accepting = accepting && ippGetBoolean(accepting, 0);
        if (ipp_attribute_t* reasons = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
            for (int i = 0; i < ippGetCount(reasons); ++i) {
                const QString reason = QString::fromUtf8(ippGetString(reasons, i, nullptr));
                if (reason != "none")
                    info.stateReasons << reason;
            }
        }
        info.queuedJobs = integer(response, "queued-job-count", 0);
        info.copiesDefault = integer(response, "copies-default", 1);
        info.orientationDefault = integer(response, "orientation-requested-default", 3);
        info.sidesDefault = keyword(response, "sides-default");
        info.mediaDefault = keyword(response, "media-default");
        if (ipp_attribute_t* copies = ippFindAttribute(response, "copies-supported", IPP_TAG_RANGE))
            ippGetRange(copies, 0, &info.maxCopies);
    }
    ippDelete(response);
    return info;
}

WriteResult writeDefaults(const QString& queue, const QList<DefaultValue>& values)
{
    if (queue.isEmpty())
        return WriteResult::Refused;
    QList<const char*> names;
    for (const DefaultValue& v : values)
        names.append(v.name);
    ipp_t* current = printerAttributes(queue, names.constData(), int(names.size()));
    const bool found = isQueue(current);
    // Every change rewrites the server's configuration: values it holds already are not sent again.
    const bool unchanged =
        found && std::all_of(values.begin(), values.end(), [&](const DefaultValue& v) { return holds(current, v); });
    ippDelete(current);
    if (!found)
        return WriteResult::Refused;
    if (unchanged)
        return WriteResult::Written;
    cupsSetPasswordCB2(noPassword, nullptr);
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri(queue).constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    for (const DefaultValue& v : values) {
        switch (v.type) {
        case DefaultValue::Integer: ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_INTEGER, v.name, v.number); break;
        case DefaultValue::Enum: ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, v.name, v.number); break;
        case DefaultValue::Keyword:
            ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, v.name, nullptr, v.keyword.toUtf8().constData());
            break;
        }
    }
    ippDelete(ask(request, "/admin/"));
    switch (cupsLastError()) {
    case IPP_STATUS_OK:
    case IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED:
    case IPP_STATUS_OK_CONFLICTING: return WriteResult::Written;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_FOUND: return WriteResult::Refused;
    default: return WriteResult::Failed;
    }
}

}  // namespace bexil::printers::cups
