#pragma once

#include <QTemporaryDir>

#include "app/deployment.h"
#include "data/database.h"

namespace bexil::bench {

// A new deployment in a temporary folder, with its database open.
struct BenchDeployment {
    BenchDeployment()
        : paths(create(dir.path())),
          db(data::Database::open(paths.databasePath(), app::readDeploymentSettings(paths).databasePassword))
    {
    }

    QTemporaryDir dir;
    app::Paths paths;
    data::Database db;

private:
    static app::Paths create(const QString& folder)
    {
        app::Paths p;
        p.programFolder = folder;
        app::createDeployment(p, "888888", "1234");
        return p;
    }
};

}  // namespace bexil::bench
