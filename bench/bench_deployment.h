#pragma once

#include <QTemporaryDir>

#include "core/deployment.h"
#include "data/database.h"

namespace bexil::bench {

// A new deployment in a temporary folder, with its database open.
struct BenchDeployment {
    BenchDeployment()
        : paths(create(dir.path())),
          db(data::Database::open(paths.databasePath(), core::readDeploymentSettings(paths).databasePassword))
    {
    }

    QTemporaryDir dir;
    core::Paths paths;
    data::Database db;

private:
    static core::Paths create(const QString& folder)
    {
        core::Paths p;
        p.programFolder = folder;
        core::createDeployment(p, "888888", "1234");
        return p;
    }
};

}  // namespace bexil::bench
