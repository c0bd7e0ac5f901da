#pragma once

#include <QString>
#include <optional>

#include "core/app_context.h"

namespace bexil::admin {

// Why this run may not initialise, or nothing: on a server whose tables the program's login
// role does not own, only the database's administrator may empty the print log and the
// users (with bexil-setup reset-server). Throws data::DatabaseError.
std::optional<QString> initialiseRefusal(core::AppContext& ctx);

// Empties the print log, the label records and the users, then adds the administrator
// as the only user, with the deployment's bootstrap password. Layout settings, 公司信息 and the configuration
// file stay as they are. Changes nothing when initialiseRefusal says why not. Stops at the
// first step that fails and returns what to tell the user; nothing when every step succeeded.
std::optional<QString> InitialiseSystem(core::AppContext& ctx);

// The question asked before initialising when the users and the print log are on a
// database server: it clears them for every workstation.
QString serverInitialiseQuestion(const QString& serverName);

}  // namespace bexil::admin
