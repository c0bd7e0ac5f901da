#pragma once

#include <QString>
#include <optional>

#include "core/app_context.h"

namespace bexil::admin {

// Empties the print log, the label records and the users, then adds the administrator
// as the only user, with the deployment's bootstrap password. Layout settings, 公司信息 and the configuration
// file stay as they are. Stops at the first step that fails and returns what to tell
// the user; nothing when every step succeeded.
std::optional<QString> InitialiseSystem(core::AppContext& ctx);

// The question asked before initialising when the users and the print log are on a
// database server: it clears them for every workstation.
QString serverInitialiseQuestion(const QString& serverName);

}  // namespace bexil::admin
