#pragma once

#include <QString>

namespace bexil::app {

// Where a deployment keeps its files, below the program folder.
struct Paths {
    QString programFolder;
    QString iniPath() const { return programFolder + "/bexil.ini"; }
    QString dataFolder() const { return programFolder + "/Data"; }
    QString databasePath() const { return dataFolder() + "/bexil.db"; }
    QString deploymentPath() const { return dataFolder() + "/deployment.ini"; }
};

// The folder of the executable when it is writable, otherwise ~/.local/share/bexil.
QString defaultProgramFolder();

// The deployment settings: the database key, the administrator's code and the hash of
// the password accepted with that code while the users table lacks it.
struct DeploymentSettings {
    QString databasePassword;
    QString administratorCode;
    QString bootstrapPasswordHash;
};

// Reads Data/deployment.ini; throws std::runtime_error with a message for the user
// when it is missing or incomplete.
DeploymentSettings readDeploymentSettings(const Paths& paths);

// Makes a new deployment: settings (mode 0600) and a new database with every table.
// Refuses, with std::runtime_error, to overwrite an existing deployment or database.
void createDeployment(const Paths& paths, const QString& administratorCode, const QString& bootstrapPassword);

inline constexpr int kDatabasePasswordLength = 17;

}  // namespace bexil::app
