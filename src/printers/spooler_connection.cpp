/*
 * Opens connections to the CUPS server with fixed time limits and keeps one for each thread.
 * Callers take it from spooler() for each request, so that a broken or outdated connection is
 * replaced first.
 */
#include "printers/spooler_connection.h"

#include <cerrno>
#include <cstring>
#include <cups/cups.h>

#include "data/system_error_text.h"

namespace bexil::printers {

SpoolerConnection connectToSpooler()
{
    SpoolerConnection http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kSpoolerConnectMs, nullptr));
    // No callback is given to extend the wait, so the timeout ends the request.
    if (http)
        httpSetTimeout(http.get(), kSpoolerAnswerSeconds, nullptr, nullptr);
    return http;
}

http_t* spooler()
{
    thread_local SpoolerConnection http;
    thread_local QByteArray connectedTo;
    // Host and port together, so a change of either reopens the connection.
    const QByteArray server = QByteArray(cupsServer()) + ":" + QByteArray::number(ippPort());
    if (http && (httpError(http.get()) != 0 || server != connectedTo))
        http.reset();
    if (!http) {
        http = connectToSpooler();
        connectedTo = server;
    }
    return http.get();
}

QString spoolerReason(http_t* http)
{
    // libcups reconnects after a request it gave up waiting for, which clears the error:
    // then no reason is left but "Success".
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    // strerror(0) is the system's "Success" text, which would explain nothing to the user.
    if ((http && httpError(http) == ETIMEDOUT) || reason.isEmpty() || reason == QString::fromUtf8(strerror(0)))
        return QString("打印服务%1秒内没有回答").arg(kSpoolerAnswerSeconds);
    return data::systemMessageText(reason);
}

}  // namespace bexil::printers
