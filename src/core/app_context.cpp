/*
 * Reads the settings first because they hold the key and server details, after dropping both old
 * connections so that a failure leaves none from an earlier call.
 */
#include "core/app_context.h"

#include "data/schema.h"

namespace bexil::core {

void openDatabases(AppContext& context)
{
    context.server.reset();
    context.db.reset();
    context.settings = readDeploymentSettings(context.paths);
    context.db.emplace(data::Database::open(context.paths.databasePath(), context.settings.databasePassword));
    data::upgradeSchema(*context.db);
    if (context.settings.server.isSet())
        context.server.emplace(data::connectToServer(context.settings.server));
}

}  // namespace bexil::core
