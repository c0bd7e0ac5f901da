/*
 * Builds a deployment in a temporary folder and opens it. The server variant makes the file
 * deployment first, then ties it to the server, either moving it there or recording the settings
 * and preparing the schema.
 */
#include "support/temp_deployment.h"

#include "build_info.h"
#include "core/server_deployment.h"
#include "data/schema.h"

namespace bexil::test {

TempDeployment::TempDeployment(const QString& adminCode, const QString& bootstrapPassword)
{
    ctx_.applicationTitle = QString::fromUtf8(kApplicationTitle);
    ctx_.paths.programFolder = dir_.path();
    core::createDeployment(ctx_.paths, adminCode, bootstrapPassword);
    reopen();
}

TempDeployment::TempDeployment(const data::ServerSettings& server, ServerLogin login, const QString& adminCode,
                               const QString& bootstrapPassword)
    : TempDeployment(adminCode, bootstrapPassword)
{
    if (login == ServerLogin::OwnRole) {
        core::moveToServer(ctx_.paths, server);
    } else {
        core::recordServer(ctx_.paths, server);
        data::Database db = data::connectToServer(server);
        data::prepareServerSchema(db);
    }
    // The delegated constructor opened the context before the server was known, so it is opened
    // again.
    reopen();
}

void TempDeployment::reopen() { core::openDatabases(ctx_); }

}  // namespace bexil::test
