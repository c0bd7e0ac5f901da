#pragma once

#include <QString>
#include <cups/http.h>
#include <memory>

namespace bexil::printers {

// How long a request to the print server may take: to connect, and to wait for each part
// of the answer. A server that does not answer fails the request within these, never
// holding the program for longer.
constexpr int kSpoolerConnectMs = 3000;
constexpr int kSpoolerAnswerSeconds = 5;

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using SpoolerConnection = std::unique_ptr<http_t, HttpCloser>;

// A new connection to the configured server (CUPS_SERVER or client.conf) with those
// limits; nullptr when it cannot be reached.
SpoolerConnection connectToSpooler();

// The connection of this thread for every other request (queue state and defaults,
// destinations, job history), with those limits: opened on first use, kept between
// requests, opened again after one failed on it or when the configured server changed. nullptr when the server cannot
// be reached: the request then fails at once (never handed to libcups, whose own default
// connection would wait without these limits).
http_t* spooler();

// Why the last request on the connection failed: a server that did not answer in time is
// named so; otherwise the spooler's own words.
QString spoolerReason(http_t* http);

}  // namespace bexil::printers
