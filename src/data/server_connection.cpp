#include "data/server_connection.h"

#include "data/system_error_text.h"

#include <QUrl>
#include <cmath>
#include <libpq-fe.h>
#include <optional>
#include <pg_config_manual.h>
#include <poll.h>
#include <pwd.h>
#include <unistd.h>

#include "data/connection.h"
#include "data/placeholders.h"
#include "data/run_locks.h"

namespace bexil::data {

namespace {

// Type ids of the server's built-in types.
enum : Oid { kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700 };

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

struct ConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Conn = std::unique_ptr<PGconn, ConnDeleter>;

// The values as the server takes them: text with its length, null as a null pointer.
// The server's text cannot hold a NUL character: a value with one is refused, never cut.
class ParamTexts {
public:
    explicit ParamTexts(const Values& params)
    {
        texts_.reserve(params.size());
        for (const QVariant& v : params)
            texts_.append(textOf(v));
        for (const std::optional<QByteArray>& t : texts_) {
            pointers_.append(t ? t->constData() : nullptr);
            lengths_.append(t ? int(t->size()) : 0);
        }
    }
    int count() const { return int(pointers_.size()); }
    const char* const* values() const { return pointers_.constData(); }
    const int* lengths() const { return lengths_.constData(); }

private:
    static std::optional<QByteArray> textOf(const QVariant& v)
    {
        if (v.isNull() || !v.isValid())
            return std::nullopt;
        switch (v.typeId()) {
        case QMetaType::Bool: return QByteArray(v.toBool() ? "1" : "0");
        case QMetaType::Double:
        case QMetaType::Float: return QByteArray::number(v.toDouble(), 'g', 17);
        default: break;
        }
        QByteArray text = v.toString().toUtf8();
        if (text.contains('\0'))
            throw DatabaseError(kServerRefused,
                                QStringLiteral("数据中含有空字符（NUL），数据库服务器不能保存这样的文字，没有保存。"));
        return text;
    }

    QList<std::optional<QByteArray>> texts_;
    QList<const char*> pointers_;
    QList<int> lengths_;
};

// A whole numeric value as an integer (as the embedded file keeps it), else a real.
QVariant numericValue(const QByteArray& text)
{
    bool whole = false;
    const qint64 n = text.toLongLong(&whole);
    if (whole)
        return n;
    const double d = text.toDouble();
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
        return qint64(d);
    return d;
}

QVariant fieldValue(const PGresult* r, int row, int col)
{
    if (PQgetisnull(r, row, col))
        return {};
    const QByteArray text(PQgetvalue(r, row, col), PQgetlength(r, row, col));
    switch (PQftype(r, col)) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return text.toLongLong();
    case kFloat4:
    case kFloat8: return text.toDouble();
    case kNumeric: return numericValue(text);
    case kBool: return qint64(text == "t");
    default: return QString::fromUtf8(text);
    }
}

// What a refused statement means for the user, by its SQLSTATE class.
QString meaningOf(const QByteArray& state)
{
    const QByteArray cls = state.left(2);
    if (cls == "23" || cls == "22")
        return QStringLiteral("数据不符合数据库的要求");
    if (cls == "28" || state == "42501")
        return QStringLiteral("没有访问数据库服务器上这些数据的权限");
    if (cls == "40" || cls == "55")
        return QStringLiteral("数据库正被其他程序使用");
    if (cls == "53")
        return QStringLiteral("数据库服务器的资源不足（磁盘、内存或连接数）");
    return QStringLiteral("数据库服务器操作失败");
}

// The number of rows a statement changed.
int changedRows(PGresult* r) { return QByteArray(PQcmdTuples(r)).toInt(); }

QString trimmedMessage(const char* text) { return QString::fromUtf8(text).trimmed(); }

QString checklist()
{
    return QStringLiteral("请检查：服务器是否在运行，部署设置中的地址、端口和数据库名是否正确，网络是否通畅，"
                          "用户名和密码（密码文件）是否正确，服务器是否接受加密连接（TLS）。");
}

// Why a connection could not be made, in the user's words, when libpq tells.
QString connectCause(PGconn* c, const ServerSettings& settings)
{
    const QString reason = trimmedMessage(PQerrorMessage(c));
    if (PQconnectionNeedsPassword(c))
        return QStringLiteral("服务器要求密码，但没有找到密码（密码文件 %1）。")
            .arg(settings.passFile.isEmpty() ? QStringLiteral("~/.pgpass") : settings.passFile);
    if (reason.contains(QLatin1String("password authentication failed")))
        return QStringLiteral("用户名或密码不对。");
    if (reason.contains(QLatin1String("does not support SSL")))
        return QStringLiteral("服务器不接受加密连接（TLS），而本程序只通过加密连接使用网络上的服务器。");
    if (reason.contains(QLatin1String("certificate")))
        return QStringLiteral("无法用 CA 文件 %1 验证服务器的证书。").arg(settings.caFile);
    return {};
}

DatabaseError unreachable(PGconn* c, const ServerSettings& settings, const QString& headline)
{
    const QString cause = connectCause(c, settings);
    return DatabaseError(kServerUnreachable,
                         QStringLiteral("%1\n%2%3（%4）")
                             .arg(headline, cause.isEmpty() ? QString() : cause + '\n', checklist(),
                                  systemMessageText(trimmedMessage(PQerrorMessage(c)))));
}

class ServerConnection;

class ServerStatement : public BackendStatement {
public:
    ServerStatement(ServerConnection& connection, QByteArray sql, QByteArray name)
        : connection_(connection), sql_(std::move(sql)), name_(std::move(name))
    {
    }
    int run(const Values& params) override;

private:
    ServerConnection& connection_;
    QByteArray sql_;
    QByteArray name_;
    int preparedIn_ = -1;  // the connection's generation it is prepared in
};

// A query's rows held by the server (a cursor that outlives transactions) and fetched a
// batch at a time, so that a long result is never whole in this process.
class ServerCursor : public BackendCursor {
public:
    ServerCursor(ServerConnection& connection, QByteArray name);
    ~ServerCursor() override;
    const QStringList& columns() const override { return columns_; }
    bool next(Values& row) override;

private:
    void fetch();

    ServerConnection& connection_;
    QByteArray name_;
    int generation_;
    Result batch_;
    int next_ = 0;
    QStringList columns_;
};

class ServerConnection : public Connection {
public:
    ServerConnection(Conn conn, ServerSettings settings)
        : conn_(std::move(conn)), settings_(std::move(settings)), runId_(newRunId())
    {
        PQsetNoticeReceiver(conn_.get(), &ServerConnection::noticed, this);
        setUpSession();
    }

    int execute(const QString& sql, const Values& params) override { return changedRows(run(sql, params).get()); }

    Rows query(const QString& sql, const Values& params) override
    {
        const Result r = run(sql, params);
        Rows out;
        const int columns = PQnfields(r.get());
        for (int c = 0; c < columns; ++c)
            out.columns << QString::fromUtf8(PQfname(r.get(), c));
        const int rows = PQntuples(r.get());
        out.rows.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            Values values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c)
                values << fieldValue(r.get(), row, c);
            out.rows << values;
        }
        return out;
    }

    std::unique_ptr<BackendStatement> prepare(const QString& sql) override
    {
        return std::make_unique<ServerStatement>(*this, numberedPlaceholders(sql).toUtf8(),
                                                 "bexil_" + QByteArray::number(++statements_));
    }

    std::unique_ptr<BackendCursor> openCursor(const QString& sql, const Values& params) override
    {
        const QByteArray name = "bexil_cursor_" + QByteArray::number(++cursors_);
        run("declare " + QString::fromLatin1(name) + " no scroll cursor with hold for " + sql, params);
        return std::make_unique<ServerCursor>(*this, name);
    }

    qint64 lastInsertId() override
    {
        return query(QStringLiteral("select lastval()"), {}).rows.value(0).value(0).toLongLong();
    }

    void begin() override
    {
        control("begin");
        transactionOpen_ = true;
    }
    void commit() override
    {
        const bool open = std::exchange(transactionOpen_, false);
        if (open && PQstatus(conn_.get()) != CONNECTION_OK)
            throw lost(QStringLiteral("这一组改动都没有保存。"));
        control("commit");
    }
    // A transaction lost with its connection has nothing left to take back.
    void rollback() override
    {
        if (std::exchange(transactionOpen_, false) && PQstatus(conn_.get()) != CONNECTION_OK)
            return;
        control("rollback");
    }

    qint64 runId() override { return runId_; }
    const Dialect& dialect() const override { return serverDialect(); }
    bool runEnded(qint64 id) override
    {
        if (id == runId_)
            return false;
        if (!query(QStringLiteral("select pg_try_advisory_lock(?)"), {id}).rows.value(0).value(0).toBool())
            return false;
        query(QStringLiteral("select pg_advisory_unlock(?)"), {id});
        return true;
    }

    QString passwordVerifier(const QString& role, const QString& password) override
    {
        ensureConnected();
        char* verifier = PQencryptPasswordConn(conn_.get(), password.toUtf8().constData(), role.toUtf8().constData(),
                                               "scram-sha-256");
        if (!verifier)
            throw refused(nullptr);
        const QString out = QString::fromUtf8(verifier);
        PQfreemem(verifier);
        return out;
    }

    int generation() const { return generation_; }

    // A statement without parameters, its result kept.
    Result runPlain(const QByteArray& sql)
    {
        return exec([&](PGconn* c) { return PQexec(c, sql.constData()); });
    }
    // Lost with its session: a connection made again holds none of its cursors.
    DatabaseError cursorLost() const { return lost(QStringLiteral("查询没有读完。")); }

    // Runs one statement. Inside a transaction a refused statement takes back only its
    // own changes (a savepoint), as in the embedded file; the transaction goes on.
    template <class Send> Result exec(Send send)
    {
        ensureConnected();
        const bool inTransaction = transactionOpen_;
        if (inTransaction)
            control("savepoint bexil_statement");
        Result r(send(conn_.get()));
        if (succeeded(r.get())) {
            if (inTransaction)
                control("release savepoint bexil_statement");
            return r;
        }
        if (PQstatus(conn_.get()) == CONNECTION_BAD)
            throw lost(QStringLiteral("这一步可能没有完成。"));
        const DatabaseError error = refused(r.get());
        if (inTransaction)
            control("rollback to savepoint bexil_statement");
        throw error;
    }

    // Before a statement: a connection found dropped outside a transaction is made
    // again, once, with its session settings; inside one the transaction is lost.
    void ensureConnected()
    {
        if (PQstatus(conn_.get()) == CONNECTION_OK && (transactionOpen_ || !endedByServer()))
            return;
        if (transactionOpen_)
            throw lost(QStringLiteral("这一组改动都没有保存。"));
        PQreset(conn_.get());
        ++generation_;
        endAnnounced_ = false;
        if (PQstatus(conn_.get()) != CONNECTION_OK)
            throw unreachable(
                conn_.get(), settings_,
                QStringLiteral("与数据库服务器 %1 的连接中断了，重新连接没有成功。").arg(serverDisplayName(settings_)));
        setUpSession();
    }

    // Prepares the statement in this session; returns the session's generation.
    int prepareStatement(const QByteArray& name, const QByteArray& sql)
    {
        exec([&](PGconn* c) { return PQprepare(c, name.constData(), sql.constData(), 0, nullptr); });
        return generation_;
    }

private:
    Result run(const QString& sql, const Values& params)
    {
        const QByteArray text = numberedPlaceholders(sql).toUtf8();
        const ParamTexts p(params);
        return exec([&](PGconn* c) {
            return PQexecParams(c, text.constData(), p.count(), nullptr, p.values(), p.lengths(), nullptr, 0);
        });
    }

    // A statement that opens, ends or marks a transaction.
    void control(const char* sql)
    {
        ensureConnected();
        const Result r(PQexec(conn_.get(), sql));
        if (succeeded(r.get()))
            return;
        if (PQstatus(conn_.get()) == CONNECTION_BAD)
            throw lost(QStringLiteral("这一步可能没有完成。"));
        throw refused(r.get());
    }

    static bool succeeded(const PGresult* r)
    {
        const ExecStatusType s = PQresultStatus(r);
        return r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK);
    }

    DatabaseError refused(const PGresult* r) const
    {
        const QByteArray state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        return DatabaseError(
            kServerRefused,
            QStringLiteral("%1（%2）")
                .arg(meaningOf(state), trimmedMessage(primary ? primary : PQerrorMessage(conn_.get()))));
    }

    DatabaseError lost(const QString& outcome) const
    {
        return DatabaseError(kServerUnreachable,
                             QStringLiteral("与数据库服务器 %1 的连接中断了。%2\n%3（%4）")
                                 .arg(serverDisplayName(settings_), outcome, checklist(),
                                      systemMessageText(trimmedMessage(PQerrorMessage(conn_.get())))));
    }

    // Whether the server has ended the idle session (shut down, restarted, or the
    // session was ended there): it then has announced it (a FATAL notice) or closed it.
    bool endedByServer()
    {
        pollfd p{PQsocket(conn_.get()), POLLIN, 0};
        if (p.fd < 0)
            return true;
        if (::poll(&p, 1, 0) <= 0)
            return false;
        if (!PQconsumeInput(conn_.get()))
            return true;
        PQisBusy(conn_.get());  // reads what came: notices reach noticed()
        return endAnnounced_ || PQstatus(conn_.get()) == CONNECTION_BAD;
    }

    // The server's notices ("already exists, skipping") are no news for the user; a
    // FATAL one while idle announces the end of the session.
    static void noticed(void* self, const PGresult* r)
    {
        const char* severity = PQresultErrorField(r, PG_DIAG_SEVERITY_NONLOCALIZED);
        if (severity && (qstrcmp(severity, "FATAL") == 0 || qstrcmp(severity, "PANIC") == 0))
            static_cast<ServerConnection*>(self)->endAnnounced_ = true;
    }

    // Dates in ISO form (as the embedded file keeps them), every commit on disk before it
    // is reported (whatever the cluster's default: a confirmed print's row must outlive a
    // crash of the server), the workstation that new print log rows name, and this run held
    // for the session (a session made again takes it again; while an old session of the run
    // lingers on the server, that one still holds it).
    void setUpSession()
    {
        const ParamTexts p({settings_.workstation, runId_});
        const Result r(PQexecParams(conn_.get(),
                                    "select set_config('datestyle', 'ISO, YMD', false), "
                                    "set_config('synchronous_commit', 'on', false), "
                                    "set_config('bexil.workstation', $1, false), pg_try_advisory_lock($2::bigint)",
                                    p.count(), nullptr, p.values(), p.lengths(), nullptr, 0));
        if (!succeeded(r.get()))
            throw refused(r.get());
    }

    Conn conn_;
    ServerSettings settings_;
    qint64 runId_;
    int generation_ = 0;
    int statements_ = 0;
    int cursors_ = 0;
    bool transactionOpen_ = false;
    bool endAnnounced_ = false;
};

int ServerStatement::run(const Values& params)
{
    connection_.ensureConnected();
    if (preparedIn_ != connection_.generation())
        preparedIn_ = connection_.prepareStatement(name_, sql_);
    const ParamTexts p(params);
    const Result r = connection_.exec([&](PGconn* c) {
        return PQexecPrepared(c, name_.constData(), p.count(), p.values(), p.lengths(), nullptr, 0);
    });
    return changedRows(r.get());
}

ServerCursor::ServerCursor(ServerConnection& connection, QByteArray name)
    : connection_(connection), name_(std::move(name)), generation_(connection.generation())
{
    fetch();
    for (int c = 0; c < PQnfields(batch_.get()); ++c)
        columns_ << QString::fromUtf8(PQfname(batch_.get(), c));
}

ServerCursor::~ServerCursor()
{
    if (connection_.generation() != generation_)
        return;
    try {
        connection_.runPlain("close " + name_);
    } catch (const DatabaseError&) {
    }
}

void ServerCursor::fetch()
{
    constexpr int kBatchRows = 5000;
    batch_ = connection_.runPlain("fetch forward " + QByteArray::number(kBatchRows) + " from " + name_);
    if (connection_.generation() != generation_)
        throw connection_.cursorLost();
    next_ = 0;
}

bool ServerCursor::next(Values& row)
{
    if (next_ >= PQntuples(batch_.get())) {
        if (PQntuples(batch_.get()) == 0)
            return false;
        fetch();
        if (PQntuples(batch_.get()) == 0)
            return false;
    }
    const int n = int(columns_.size());
    row.resize(n);
    for (int c = 0; c < n; ++c)
        row[c] = fieldValue(batch_.get(), next_, c);
    ++next_;
    return true;
}

// What libpq makes of the URL, keyword by keyword; nothing for a text it cannot read.
std::optional<QMap<QString, QString>> urlOptions(const QString& url)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.toUtf8().constData(), &error);
    if (!options) {
        PQfreemem(error);
        return std::nullopt;
    }
    QMap<QString, QString> out;
    for (const PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val)
            out.insert(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    PQconninfoFree(options);
    return out;
}

// The TLS mode: at least require; verify-full with a CA file; a stricter mode of the URL
// stays. libpq applies it to network connections only: a Unix socket (a server on the same
// machine, as in the tests) never leaves the machine and carries no TLS.
QByteArray sslMode(const ServerSettings& settings, const QMap<QString, QString>& url)
{
    if (!settings.caFile.isEmpty())
        return "verify-full";
    const QString asked = url.value(QStringLiteral("sslmode"));
    if (asked == QLatin1String("verify-ca") || asked == QLatin1String("verify-full"))
        return asked.toUtf8();
    return "require";
}

}  // namespace

std::optional<QString> serverUrlProblem(const QString& url)
{
    if (!url.startsWith(QLatin1String("postgresql://")) && !url.startsWith(QLatin1String("postgres://")))
        return QStringLiteral("服务器地址要以 postgresql:// 开头，例如 postgresql://bexil@db.example.com:5432/bexil");
    const std::optional<QMap<QString, QString>> options = urlOptions(url);
    if (!options)
        return QStringLiteral("无法读懂服务器地址 %1").arg(url);
    if (options->contains(QStringLiteral("password")))
        return QStringLiteral("服务器地址中不能写密码：密码会留在设置文件和命令行中。请去掉地址中的密码，"
                              "在提示时输入，或放在只有本用户可以读写（0600）的密码文件中。");
    return std::nullopt;
}

QString serverDisplayName(const ServerSettings& settings)
{
    const QMap<QString, QString> o = urlOptions(settings.url).value_or(QMap<QString, QString>());
    const QString host = o.value(QStringLiteral("host"), QStringLiteral("localhost"));
    const QString port = o.value(QStringLiteral("port"), QStringLiteral("5432"));
    const QString user = o.value(QStringLiteral("user"));
    QString name = host + ':' + port + '/' + o.value(QStringLiteral("dbname"), user);
    if (!user.isEmpty())
        name += QStringLiteral("（用户 %1）").arg(user);
    return name;
}

QString serverUrlUser(const QString& url)
{
    // Without a user in the URL libpq logs in as the system user.
    QString user = urlOptions(url).value_or(QMap<QString, QString>()).value(QStringLiteral("user"));
    if (user.isEmpty())
        if (const passwd* me = ::getpwuid(::geteuid()))
            user = QString::fromLocal8Bit(me->pw_name);
    return user;
}

std::optional<QByteArray> passFileLine(const QString& url, const QString& password)
{
    const std::optional<QMap<QString, QString>> o = urlOptions(url);
    if (!o)
        return std::nullopt;
    const auto field = [](QString text) {
        return text.replace('\\', QStringLiteral("\\\\")).replace(':', QStringLiteral("\\:")).toUtf8();
    };
    const QString user = serverUrlUser(url);
    // libpq matches a server on the default socket, or named without a host, as localhost.
    QString host = o->value(QStringLiteral("host"));
    if (host.isEmpty() || host == QLatin1String(DEFAULT_PGSOCKET_DIR))
        host = QStringLiteral("localhost");
    QList<QByteArray> fields{field(host), field(o->value(QStringLiteral("port"), QStringLiteral("5432"))),
                             field(o->value(QStringLiteral("dbname"), user)), field(user), field(password)};
    return fields.join(':') + '\n';
}

QString serverUrlWithUser(const QString& url, const QString& user)
{
    const qsizetype start = url.indexOf(QLatin1String("://")) + 3;
    qsizetype end = start;
    while (end < url.size() && url[end] != '/' && url[end] != '?')
        ++end;
    const qsizetype at = url.lastIndexOf('@', end - 1);
    const qsizetype hostStart = at >= start ? at + 1 : start;
    return url.left(start) + QString::fromUtf8(QUrl::toPercentEncoding(user)) + '@' + url.mid(hostStart);
}

Database connectToServer(const ServerSettings& settings)
{
    if (const std::optional<QString> problem = serverUrlProblem(settings.url))
        throw DatabaseError(kServerUnreachable, *problem);
    const QMap<QString, QString> url = *urlOptions(settings.url);
    const QByteArray dbname = settings.url.toUtf8();
    const QByteArray mode = sslMode(settings, url);
    const QByteArray ca = settings.caFile.toUtf8();
    const QByteArray passFile = settings.passFile.toUtf8();
    QList<const char*> keys{"dbname", "sslmode", "client_encoding", "application_name", "connect_timeout"};
    QList<const char*> values{dbname.constData(), mode.constData(), "UTF8", "bexil", "10"};
    if (!ca.isEmpty()) {
        keys << "sslrootcert";
        values << ca.constData();
    }
    if (!passFile.isEmpty()) {
        keys << "passfile";
        values << passFile.constData();
    }
    const QByteArray password = settings.password.toUtf8();
    if (!password.isEmpty()) {
        keys << "password";
        values << password.constData();
    }
    keys << nullptr;
    values << nullptr;
    Conn conn(PQconnectdbParams(keys.constData(), values.constData(), 1));
    if (!conn || PQstatus(conn.get()) != CONNECTION_OK)
        throw unreachable(conn.get(), settings,
                          QStringLiteral("无法连接数据库服务器 %1。").arg(serverDisplayName(settings)));
    return Database(std::make_unique<ServerConnection>(std::move(conn), settings), serverDisplayName(settings));
}

}  // namespace bexil::data
