#pragma once

#include <QString>

namespace bexil::data {

class Database;

// The roles of the system's database on a server: an owner (no login) that owns the shared
// tables and the functions, a program role (no login) with the rights the program needs,
// and one login role per deployment, a member of the program role. The program role may
// read the shared tables, keep users and layouts, insert print log rows, and update or
// delete only its login role's pending ones; wrong-password counts and passwords change
// only through the owner's functions.
struct ServerRoles {
    QString owner;
    QString program;
};
// The roles of the database of that name.
ServerRoles serverRolesOf(const QString& database);
// The login role of a deployment on the database of that name.
QString deploymentRoleOf(const QString& database, const QString& deploymentId);

// Run by the server's administrator (who may create roles, and owns the shared tables or
// is a member of their owner), in the database that holds them: makes the owner and the
// program role when missing, hands the tables to the owner, stops others from creating
// objects in their schema, and sets the program role's rights and the row rules of the
// print log. Made again, it changes nothing. Returns the roles. Throws DatabaseError.
ServerRoles secureServerSchema(Database& admin);

// Makes the deployment's login role (or gives an existing one the new password), a member
// of the program role, and hands it the pending print log rows of that deployment (and those
// of an older release naming its workstation). Run by the administrator after
// secureServerSchema. Throws DatabaseError.
void makeDeploymentRole(Database& admin, const ServerRoles& roles, const QString& role, const QString& password,
                        const QString& deploymentId, const QString& workstation);

// Makes the functions through which wrong-password counts and passwords change, when
// missing, owned by the session's user (the owner of the tables).
void ensureServerFunctions(Database& server);

// Whether the session may change every row of the shared tables (it owns them or acts
// as their owner): what system initialisation needs.
bool ownsSharedTables(Database& server);

}  // namespace bexil::data
