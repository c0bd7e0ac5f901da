/*
 * Opens this workstation's encrypted file and, if the settings name one, the database server,
 * upgrading each schema before setting the deployment's identity.
 */
#include "core/app_context.h"

#include "data/schema.h"

namespace bexil::core {

void openDatabases(AppContext& context)
{
    // Emptied first, so that after a failure a set db means the encrypted file did open.
    context.server.reset();
    context.db.reset();
    context.settings = readDeploymentSettings(context.paths);
    ensureDeploymentId(context.paths, context.settings);
    context.db.emplace(data::Database::open(context.paths.databasePath(), context.settings.databasePassword));
    data::upgradeSchema(*context.db);
    context.db->setDeploymentId(context.settings.deploymentId);
    if (context.settings.server.isSet()) {
        context.server.emplace(data::connectToServer(context.settings.server));
        data::upgradeServerSchema(*context.server);
        context.server->setDeploymentId(context.settings.deploymentId);
    }
}

}  // namespace bexil::core
