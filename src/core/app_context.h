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
    // The connection opened at start-up and kept for the whole run.
    std::optional<data::Database> db;
    // "1" after a successful login, "0" otherwise.
    QString loginResult = QStringLiteral("0");

    data::Database& database() { return *db; }
    QString iniPath() const { return paths.iniPath(); }
};

}  // namespace bexil::core
