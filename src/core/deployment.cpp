/*
 * Chooses the folder of a deployment and creates, reads and extends its settings file. Changes are
 * built in memory as ini content and replace the file in one atomic write. createDeployment pairs
 * the settings with a new encrypted database; ensureDeploymentId later supplies a lacking
 * identity, and recordServer stores the database server. What goes wrong is thrown as
 * std::runtime_error with a text for the user, while keepSettingsPrivate reports its result as a
 * value.
 */
#include "core/deployment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/ini_file.h"
#include "core/password_hash.h"
#include "data/database.h"
#include "data/schema.h"

namespace bexil::core {
namespace {

const QString kSection = QStringLiteral("Deployment");

// toStdString encodes as UTF-8, so whoever shows what() must decode it as UTF-8.
std::runtime_error failure(const QString& text) { return std::runtime_error(text.toStdString()); }

// The deployment settings' keys of the database server.
const char* const kServer = "Server";
const char* const kServerCaFile = "ServerCAFile";
const char* const kServerPassFile = "ServerPassFile";
const char* const kWorkstation = "Workstation";
const char* const kDeploymentId = "DeploymentId";

// A new deployment identity: 128 random bits in hex.
QString newDeploymentId()
{
    QRandomGenerator* random = QRandomGenerator::system();
    // Each half is padded with zeros to 16 hex digits, so the identity always has 32 characters: a
    // half of 255 becomes 00000000000000ff.
    return QStringLiteral("%1%2")
        .arg(random->generate64(), 16, 16, QChar('0'))
        .arg(random->generate64(), 16, 16, QChar('0'));
}

}  // namespace

// An existing deployment beside the program wins over both later tests, even under /usr/ or in a
// folder that cannot be written.
QString programFolderFor(const QString& exeDir, bool exeDirWritable, const QString& userDataFolder)
{
    // A portable copy keeps its files beside it; an installed one (system prefix or a
    // folder the user cannot write) keeps them in the user's data folder.
    if (QFileInfo::exists(Paths{exeDir}.deploymentPath()))
        return exeDir;
    // The prefix counts even when the folder is writable: /usr/bin run by root still gives
    // userDataFolder.
    if (!exeDir.startsWith(QLatin1String("/usr/")) && exeDirWritable)
        return exeDir;
    return userDataFolder;
}

QString defaultProgramFolder()
{
    // Needs an existing QCoreApplication, which supplies the path.
    const QString exeDir = QCoreApplication::applicationDirPath();
    return programFolderFor(exeDir, QFileInfo(exeDir).isWritable(),
                            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/bexil");
}

SettingsPrivacy keepSettingsPrivate(const QString& path)
{
    QFile file(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Any single group or other bit is enough, not just reading: 0640 is changed to 0600 and
    // reported as MadePrivate, while 0600 passes as Private.
    if (!(file.permissions() & others))
        return {SettingsPrivacy::Private, {}};
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {SettingsPrivacy::Exposed, file.errorString()};
    return {SettingsPrivacy::MadePrivate, {}};
}

DeploymentSettings readDeploymentSettings(const Paths& paths)
{
    const QString file = paths.deploymentPath();
    if (!QFileInfo::exists(file))
        throw failure(QStringLiteral("找不到部署设置文件 %1。请先用 bexil-setup init 建立部署。").arg(file));
    // Read once, so that all values come from the same state of the file.
    const QByteArray content = iniFileContent(file);
    DeploymentSettings s{iniValue(content, kSection, "DatabasePassword"),
                         iniValue(content, kSection, "AdministratorCode"),
                         iniValue(content, kSection, "BootstrapPassword")};
    // Only these two are required. An empty bootstrap hash, server or identity is passed on to the
    // caller.
    if (s.databasePassword.isEmpty() || s.administratorCode.isEmpty())
        throw failure(QStringLiteral("部署设置文件 %1 不完整或无法读取。").arg(file));
    s.server = {iniValue(content, kSection, kServer), iniValue(content, kSection, kServerCaFile),
                iniValue(content, kSection, kServerPassFile), iniValue(content, kSection, kWorkstation)};
    // The host name fills the gap in memory only; the file is not changed.
    if (s.server.workstation.isEmpty())
        s.server.workstation = defaultWorkstation();
    s.deploymentId = iniValue(content, kSection, kDeploymentId);
    return s;
}

void createDeployment(const Paths& paths, const QString& administratorCode, const QString& bootstrapPassword)
{
    if (QFileInfo::exists(paths.deploymentPath()))
        throw failure(QStringLiteral("部署设置已存在，不会覆盖: %1").arg(paths.deploymentPath()));
    if (QFileInfo::exists(paths.databasePath()))
        throw failure(QStringLiteral("数据库已存在，不会覆盖: %1").arg(paths.databasePath()));
    if (!QDir().mkpath(paths.dataFolder()))
        throw failure(QStringLiteral("无法建立文件夹: %1").arg(paths.dataFolder()));

    // The database password is random and kept nowhere but in the settings file. Of the bootstrap
    // password only the hash is written.
    const DeploymentSettings s{randomSecret(kDatabasePasswordLength), administratorCode,
                               hashPassword(bootstrapPassword)};
    QByteArray ini;
    ini = iniWithValue(ini, kSection, "DatabasePassword", s.databasePassword);
    ini = iniWithValue(ini, kSection, "AdministratorCode", s.administratorCode);
    ini = iniWithValue(ini, kSection, "BootstrapPassword", s.bootstrapPasswordHash);
    ini = iniWithValue(ini, kSection, kDeploymentId, newDeploymentId());

    // The database comes first and the settings last, so a settings file appears only once its
    // database is complete. Each failure handled below removes the database again; otherwise the
    // next attempt would stop at the check for an existing one, whose password was never saved.
    try {
        data::Database db = data::Database::create(paths.databasePath(), s.databasePassword);
        data::createSchema(db);
    } catch (const data::DatabaseError& e) {
        QFile::remove(paths.databasePath());
        throw failure(QStringLiteral("无法建立数据库: %1").arg(e.description()));
    }
    if (!writeFileAtomically(paths.deploymentPath(), ini, 0600)) {
        QFile::remove(paths.databasePath());
        throw failure(QStringLiteral("无法写入部署设置: %1").arg(paths.deploymentPath()));
    }
}

QString defaultWorkstation() { return QSysInfo::machineHostName(); }

void ensureDeploymentId(const Paths& paths, DeploymentSettings& settings)
{
    if (!settings.deploymentId.isEmpty())
        return;
    const QString id = newDeploymentId();
    // Starts from the file's present content, so that its other keys are kept.
    const QByteArray ini = iniWithValue(iniFileContent(paths.deploymentPath()), kSection, kDeploymentId, id);
    if (!writeFileAtomically(paths.deploymentPath(), ini, 0600))
        throw failure(QStringLiteral("无法写入部署设置: %1").arg(paths.deploymentPath()));
    // Set only after the write succeeded, so that memory does not hold an identity the file lacks.
    settings.deploymentId = id;
}

void recordServer(const Paths& paths, const data::ServerSettings& server)
{
    DeploymentSettings settings = readDeploymentSettings(paths);
    ensureDeploymentId(paths, settings);
    // Must be read after ensureDeploymentId, which may just have written a new identity; content
    // read earlier would overwrite the file without it.
    QByteArray ini = iniFileContent(paths.deploymentPath());
    ini = iniWithValue(ini, kSection, kServer, server.url);
    ini = iniWithValue(ini, kSection, kServerCaFile, server.caFile);
    ini = iniWithValue(ini, kSection, kServerPassFile, server.passFile);
    ini = iniWithValue(ini, kSection, kWorkstation, server.workstation);
    if (!writeFileAtomically(paths.deploymentPath(), ini, 0600))
        throw failure(QStringLiteral("无法写入部署设置: %1").arg(paths.deploymentPath()));
}

}  // namespace bexil::core
