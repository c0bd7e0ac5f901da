#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "data/server_connection.h"

namespace bexil::test {

// The database server of the tests (scripts/test-postgres): the cluster named by
// BEXIL_TEST_SERVER_INFO (its server.env), or a private one a test starts and stops.
class TestServer {
public:
    // The cluster of the environment; nothing when BEXIL_TEST_SERVER_INFO is unset.
    static std::optional<TestServer> fromEnvironment();
    // A cluster of its own in a temporary folder, stopped with the object; for a test
    // that stops the server, or (tls) one whose loopback port takes TLS with a
    // certificate from caFile(). ok() says whether it started.
    static std::unique_ptr<TestServer> startPrivate(bool tls = false);
    ~TestServer();
    TestServer(TestServer&&) = default;

    bool ok() const { return !port_.isEmpty(); }
    // The superuser's password, as the set-up tool is given it on standard input.
    QString password() const { return password_; }
    // The CA of a TLS cluster's certificate, and the certificate itself.
    QString caFile() const { return ca_; }
    QString certificateFile() const { return ca_.isEmpty() ? QString() : QString(ca_).replace("ca.crt", "server.crt"); }
    QString error() const { return error_; }

    // A new empty database of its own for one test: a socket URL, a pgpass file with the password.
    data::ServerSettings newDatabase(const QString& workstation = QStringLiteral("PC1"));
    // The URL of a database on this server (the socket in the cluster's folder).
    QString url(const QString& database) const;
    // The URL of a database through the loopback port (the network way, where TLS applies).
    QString tcpUrl(const QString& database) const;
    // A pgpass file (mode 0600) holding the given password, for wrong-password cases.
    QString passFileWith(const QString& password) const;

    // For a private cluster: stop and start it again (same port, same data); crash stops it
    // at once, without the checkpoint of a shutdown.
    bool stop();
    bool start();
    bool crash();

private:
    TestServer();
    bool load(const QString& envFile);
    bool script(const QString& command);

    QString host_, port_, user_, password_, ca_, error_;
    bool tls_ = false;
    std::unique_ptr<QTemporaryDir> files_;    // pgpass files
    std::unique_ptr<QTemporaryDir> cluster_;  // a private cluster's folder
};

// Skips the test, saying why, when the tests have no database server.
#define BEXIL_NEED_TEST_SERVER(server)                                                                                 \
    auto server##Holder = ::bexil::test::TestServer::fromEnvironment();                                                \
    if (!server##Holder)                                                                                               \
        GTEST_SKIP() << "BEXIL_TEST_SERVER_INFO is not set: start a server with "                                      \
                        "scripts/test-postgres start DIR and export BEXIL_TEST_SERVER_INFO=DIR/server.env";            \
    ::bexil::test::TestServer& server = *server##Holder

}  // namespace bexil::test
