/*
 * Gives tests a PostgreSQL server, either one described by the environment or a private cluster
 * run through a script. Both ways end in load(), which reads the connection values from an env
 * file; a port found there makes ok() true. newDatabase() then turns these values into a fresh
 * database, its URL and a pgpass file.
 */
#include "support/test_server.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrl>

namespace bexil::test {

namespace {

QString envValue(const QByteArray& content, const char* key)
{
    for (const QByteArray& line : content.split('\n'))
        if (line.startsWith(QByteArray(key) + '='))
            return QString::fromUtf8(line.mid(qstrlen(key) + 1)).trimmed();
    return {};
}

}  // namespace

TestServer::TestServer() : files_(std::make_unique<QTemporaryDir>()) {}

TestServer::~TestServer()
{
    // Only a private cluster has a folder here, so a server taken from the environment is left
    // running.
    if (cluster_)
        stop();
}

std::optional<TestServer> TestServer::fromEnvironment()
{
    const QString info = qEnvironmentVariable("BEXIL_TEST_SERVER_INFO");
    if (info.isEmpty())
        return std::nullopt;
    TestServer server;
    server.load(info);
    return server;
}

std::unique_ptr<TestServer> TestServer::startPrivate(bool tls)
{
    std::unique_ptr<TestServer> server(new TestServer());
    server->tls_ = tls;
    server->cluster_ = std::make_unique<QTemporaryDir>();
    // When the start fails the object is still returned: no port is loaded, so ok() is false, and
    // error() holds the script's output.
    if (server->start())
        server->load(server->cluster_->filePath("server.env"));
    return server;
}

bool TestServer::load(const QString& envFile)
{
    QFile f(envFile);
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = "cannot read " + envFile;
        return false;
    }
    const QByteArray content = f.readAll();
    host_ = envValue(content, "BEXIL_PG_HOST");
    port_ = envValue(content, "BEXIL_PG_PORT");
    user_ = envValue(content, "BEXIL_PG_USER");
    password_ = envValue(content, "BEXIL_PG_PASSWORD");
    ca_ = envValue(content, "BEXIL_PG_CA");
    return ok();
}

bool TestServer::script(const QString& command)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (tls_) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BEXIL_PG_TLS", "1");
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(BEXIL_SOURCE_DIR "/scripts/test-postgres"), {command, cluster_->path()});
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done)
        error_ = QString::fromLocal8Bit(p.readAll());
    return done;
}

bool TestServer::stop() { return script(QStringLiteral("stop")); }
bool TestServer::start() { return script(QStringLiteral("start")); }
bool TestServer::crash() { return script(QStringLiteral("crash")); }

QString TestServer::url(const QString& database) const
{
    // The host is a folder path, so its slashes are encoded: /tmp/pg becomes %2Ftmp%2Fpg. All
    // values go into one arg() call because a chained call would take the inserted %2 for a place
    // marker.
    return QStringLiteral("postgresql://%1@/%2?host=%3&port=%4")
        .arg(user_, database, QString::fromUtf8(QUrl::toPercentEncoding(host_)), port_);
}

QString TestServer::tcpUrl(const QString& database) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(user_, port_, database);
}

QString TestServer::passFileWith(const QString& password) const
{
    const QString path = files_->filePath(QString::number(QRandomGenerator::global()->generate64(), 16) + ".pgpass");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("*:*:*:*:" + password.toUtf8() + '\n');
    f.close();
    // libpq ignores a password file that group or others can access.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

data::ServerSettings TestServer::newDatabase(const QString& workstation)
{
    // The leading letter is needed because an unquoted SQL name cannot start with a digit. The hex
    // digits are lower case, so the server's case folding leaves the name as the URL has it.
    const QString name = "t" + QString::number(QRandomGenerator::global()->generate64(), 16);
    const QString passFile = passFileWith(password_);
    data::Database admin = data::connectToServer({url("postgres"), {}, passFile, workstation});
    admin.execute("create database " + name);
    return {url(name), {}, passFile, workstation};
}

}  // namespace bexil::test
