#pragma once

#include <QString>

#include "data/server_connection.h"

namespace bexil::core {

// Where a deployment keeps its files, below the program folder.
struct Paths {
    QString programFolder;
    QString iniPath() const { return programFolder + "/bexil.ini"; }
    QString dataFolder() const { return programFolder + "/Data"; }
    QString databasePath() const { return dataFolder() + "/bexil.db"; }
    QString deploymentPath() const { return dataFolder() + "/deployment.ini"; }
    // Where the records of the program's temporary files are kept.
    QString temporaryFolder() const { return dataFolder() + "/tmp"; }
    // The password of the database server, when the set-up tool was given it (mode 0600).
    QString serverPassFilePath() const { return dataFolder() + "/server.pgpass"; }
};

// The program folder of an executable in exeDir: exeDir when it holds a deployment
// (writable or not: a portable copy on read-only media) or is a writable folder outside
// the system prefix, otherwise the user's data folder.
QString programFolderFor(const QString& exeDir, bool exeDirWritable, const QString& userDataFolder);
// programFolderFor the running executable, with ~/.local/share/bexil as the user's data folder.
QString defaultProgramFolder();

// The deployment settings: the database key, the administrator's code and the hash of
// the password accepted with that code while the users table lacks it; and the database
// server that holds the users, print log and layouts of several workstations, when one
// does (never its password).
struct DeploymentSettings {
    QString databasePassword;
    QString administratorCode;
    QString bootstrapPasswordHash;
    data::ServerSettings server;
    // This deployment's own identity (random, made once): its print log rows name it. The
    // workstation name is only a label, which two deployments may share.
    QString deploymentId;
};

// Reads Data/deployment.ini; throws std::runtime_error with a message for the user
// when it is missing or incomplete.
DeploymentSettings readDeploymentSettings(const Paths& paths);

// What start-up found and did about the permissions of the deployment settings file,
// which holds the database key.
struct SettingsPrivacy {
    enum Kind {
        Private,      // only its owner may read or write it
        MadePrivate,  // others could; its mode is now 0600
        Exposed       // others can, and its mode could not be changed
    } kind;
    QString reason;  // the system's reason for Exposed
};
// Sets a settings file that others may read or write back to mode 0600.
SettingsPrivacy keepSettingsPrivate(const QString& path);

// Makes a new deployment: settings (mode 0600) and a new database with every table.
// Refuses, with std::runtime_error, to overwrite an existing deployment or database.
void createDeployment(const Paths& paths, const QString& administratorCode, const QString& bootstrapPassword);

// Gives a deployment made by an older release its identity: made once and written into
// the settings (atomically, staying 0600). Throws std::runtime_error when it cannot be written.
void ensureDeploymentId(const Paths& paths, DeploymentSettings& settings);

// Records the database server in the deployment settings (which stay 0600); without a
// workstation name the host name serves.
void recordServer(const Paths& paths, const data::ServerSettings& server);

// The name a workstation's print log rows carry when none is set: the host name.
QString defaultWorkstation();

inline constexpr int kDatabasePasswordLength = 17;

}  // namespace bexil::core
