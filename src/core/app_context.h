#pragma once

#include <QString>
#include <optional>

#include "core/deployment.h"
#include "data/database.h"

namespace bexil::core {

// The process-wide values that start-up sets and every window uses.
struct AppContext {
    QString applicationTitle;
    Paths paths;
    DeploymentSettings settings;
    // The connections opened at start-up and kept for the whole run: the encrypted file
    // of this workstation, and the database server when the deployment has one.
    std::optional<data::Database> db;
    std::optional<data::Database> server;
    // "1" after a successful login, "0" otherwise.
    QString loginResult = QStringLiteral("0");

    // 打印数据, 公司信息 and detailtmp: this workstation's own.
    data::Database& database() { return *db; }
    // company, detail, rptset and the login failures: on the server when there is one.
    data::Database& shared() { return server ? *server : *db; }
    QString iniPath() const { return paths.iniPath(); }
};

// Reads the deployment settings and opens the encrypted file (brought up to date) and the
// server of the deployment. Throws data::DatabaseError or std::runtime_error.
void openDatabases(AppContext& context);

}  // namespace bexil::core
