#include "core/server_deployment.h"

#include <QFileInfo>
#include <QSet>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/password_hash.h"
#include "data/database.h"
#include "data/server_roles.h"

namespace bexil::core {

namespace {

// Rows per insert statement on the server.
constexpr int kRowsPerInsert = 200;

// Inserts the rows in statements of many rows each; returns how many it inserted.
int insertRows(data::Database& db, const QString& table, const QStringList& columns, const QList<data::Values>& rows)
{
    // For three columns this is "(?,?,?)", repeated below once per row, with the values appended
    // in the same order.
    const QString one = '(' + QStringList(columns.size(), QStringLiteral("?")).join(',') + ')';
    // 450 rows go out as 200, 200 and 50; an empty list runs no statement.
    for (qsizetype start = 0; start < rows.size(); start += kRowsPerInsert) {
        const qsizetype count = qMin<qsizetype>(kRowsPerInsert, rows.size() - start);
        data::Values params;
        for (qsizetype r = start; r < start + count; ++r)
            params += rows[r];
        // Table and column names cannot be bound and become part of the text, so they must come
        // from the program itself.
        db.execute(QStringLiteral("insert into %1 (%2) values %3")
                       .arg(table, columns.join(QStringLiteral(", ")), QStringList(count, one).join(',')),
                   params);
    }
    return int(rows.size());
}

// The first `columns` values of a row as one text: null apart from any text.
QString keyOf(const data::Values& row, int columns)
{
    // The marker keeps null apart from empty text, and the separator keeps ("ab", "c") apart from
    // ("a", "bc").
    QStringList parts;
    for (int c = 0; c < columns; ++c)
        parts << (row.value(c).isNull() ? QStringLiteral("\x1e") : row.value(c).toString());
    return parts.join(QChar(0x1f));
}

// The rows of the file whose key (the first `keyColumns` values) the server does not
// hold, each key once.
QList<data::Values> missingOnServer(const data::Rows& local, data::Database& server, const QString& keySql,
                                    int keyColumns)
{
    QSet<QString> held;
    // keySql must select the key columns in the order in which they lead the local rows, or the
    // keys will not match.
    for (const data::Values& row : server.query(keySql).rows)
        held.insert(keyOf(row, keyColumns));
    QList<data::Values> out;
    for (const data::Values& row : local.rows) {
        const QString key = keyOf(row, keyColumns);
        if (!held.contains(key)) {
            // Adding the key also drops later duplicates within the file. The callers' rows are
            // ordered by id, so the lowest id wins.
            held.insert(key);
            out << row;
        }
    }
    return out;
}

// The length of a login role's generated password.
constexpr int kLoginPasswordLength = 32;

// A deployment's login role, made by the administrator, and its password.
struct DeploymentRole {
    QString name;
    QString password;
};

// Secures the shared tables and makes the deployment's login role, inside the caller's
// transaction.
DeploymentRole makeRole(data::Database& admin, const DeploymentSettings& settings, const data::ServerSettings& server)
{
    const data::ServerRoles roles = data::secureServerSchema(admin);
    const DeploymentRole role{
        data::deploymentRoleOf(admin.scalar("select current_database()").toString(), settings.deploymentId),
        randomSecret(kLoginPasswordLength)};
    data::makeDeploymentRole(admin, roles, role.name, role.password, settings.deploymentId, server.workstation);
    return role;
}

// Writes the login role's password into the deployment's pgpass file.
void storeRolePassword(const Paths& paths, const QString& url, const DeploymentRole& role)
{
    storeServerPassword(paths, data::serverUrlWithUser(url, role.name), role.password);
}

// Records the server in the deployment settings, to be reached as the login role with the
// deployment's own pgpass file.
void recordServerRole(const Paths& paths, data::ServerSettings server, const DeploymentRole& role)
{
    const QString administrator = data::serverUrlUser(server.url);
    server.url = data::serverUrlWithUser(server.url, role.name);
    server.passFile = paths.serverPassFilePath();
    server.password.clear();
    recordServer(paths, server, administrator);
}

// The deployment settings with an identity and a workstation for the server.
DeploymentSettings settingsForServer(const Paths& paths, data::ServerSettings& server)
{
    DeploymentSettings settings = readDeploymentSettings(paths);
    ensureDeploymentId(paths, settings);
    if (server.workstation.isEmpty())
        server.workstation = settings.server.isSet() ? settings.server.workstation : defaultWorkstation();
    return settings;
}

}  // namespace

ServerMove moveToServer(const Paths& paths, data::ServerSettings server)
{
    const DeploymentSettings settings = settingsForServer(paths, server);
    if (settings.server.isSet())
        throw std::runtime_error(QStringLiteral("这个部署已经使用数据库服务器 %1，不会再次移动。")
                                     .arg(data::serverDisplayName(settings.server))
                                     .toStdString());
    data::Database file = data::Database::open(paths.databasePath(), settings.databasePassword);
    data::upgradeSchema(file);
    data::Database db = data::connectToServer(server);

    ServerMove moved;
    moved.schema = data::prepareServerSchema(db);
    QStringList logColumns = data::logColumnNames(file).mid(1);  // the server gives its own keys
    const QStringList userColumns{QStringLiteral("识别代码"), QStringLiteral("名称"), QStringLiteral("密码")};
    const QStringList layoutColumns{QStringLiteral("格式"), QStringLiteral("字段"), QStringLiteral("左"),
                                    QStringLiteral("上"),   QStringLiteral("字号"), QStringLiteral("宽度")};
    const data::Rows users = file.query("select " + userColumns.join(", ") + " from company order by id");
    const data::Rows layouts = file.query("select " + layoutColumns.join(", ") + " from rptset order by id");
    const data::Rows log = file.query("select " + logColumns.join(", ") + " from detail order by id");

    data::Transaction t(db);
    const DeploymentRole role = makeRole(db, settings, server);
    moved.users = insertRows(db, QStringLiteral("company"), userColumns,
                             missingOnServer(users, db, QStringLiteral("select 识别代码 from company"), 1));
    moved.layouts = insertRows(db, QStringLiteral("rptset"), layoutColumns,
                               missingOnServer(layouts, db, QStringLiteral("select 格式, 字段 from rptset"), 2));
    // The rows are the login role's: it settles those still pending.
    logColumns << QStringLiteral("登录");
    QList<data::Values> logRows = log.rows;
    for (data::Values& row : logRows)
        row << role.name;
    moved.logRows = insertRows(db, QStringLiteral("detail"), logColumns, logRows);
    storeRolePassword(paths, server.url, role);
    t.commit();
    recordServerRole(paths, server, role);
    return moved;
}

void secureServerDeployment(const Paths& paths, data::ServerSettings admin)
{
    const DeploymentSettings settings = settingsForServer(paths, admin);
    if (!settings.server.isSet())
        throw std::runtime_error(QStringLiteral("这个部署没有使用数据库服务器。").toStdString());
    data::Database db = data::connectToServer(admin);
    data::upgradeServerSchema(db);
    data::Transaction t(db);
    const DeploymentRole role = makeRole(db, settings, admin);
    t.commit();
    // Only now: until the role is made the deployment logs in with what the file may hold.
    storeRolePassword(paths, admin.url, role);
    data::ServerSettings server = settings.server;
    server.url = admin.url;
    if (!admin.caFile.isEmpty())
        server.caFile = admin.caFile;
    recordServerRole(paths, server, role);
}

QString storeServerPassword(const Paths& paths, const QString& url, const QString& password)
{
    const std::optional<QByteArray> line = data::passFileLine(url, password);
    if (!line)
        throw std::runtime_error(QStringLiteral("无法读懂服务器地址 %1").arg(url).toStdString());
    const QString path = paths.serverPassFilePath();
    if (!writeFileAtomically(path, *line, 0600))
        throw std::runtime_error(QStringLiteral("无法写入密码文件: %1").arg(path).toStdString());
    return path;
}

std::optional<QString> passFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("找不到密码文件 %1").arg(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // One such bit is enough to refuse the file: mode 0640 fails, while 0600 and 0400 pass.
    if (info.permissions() & others)
        return QStringLiteral("密码文件 %1 其他用户也能读取，请先运行 chmod 600 %1").arg(path);
    return std::nullopt;
}

}  // namespace bexil::core
