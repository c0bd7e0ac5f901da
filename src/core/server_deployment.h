#pragma once

#include <QString>
#include <optional>

#include "core/deployment.h"
#include "data/schema.h"

namespace bexil::core {

// What moving a deployment's shared tables to a database server did.
struct ServerMove {
    data::ServerSchema schema = data::ServerSchema::Created;
    int users = 0;    // users copied (a code the server holds already keeps the server's row)
    int logRows = 0;  // print log rows copied
    int layouts = 0;  // layout rows copied (a format and field the server holds already keeps the server's row)
    int total() const { return users + logRows + layouts; }
};

// Makes the shared tables on the server (or joins the ones another workstation made),
// copies the deployment's users, print log (naming this workstation) and layout settings
// there in one transaction, and then records the server in the deployment settings:
// from the next start the program keeps those tables on the server. The encrypted file
// keeps its copies. Refuses, with std::runtime_error, a deployment that already has a
// server; throws data::DatabaseError when the server cannot be reached or refuses.
ServerMove moveToServer(const Paths& paths, data::ServerSettings server);

// Writes the server's password into the deployment's pgpass file (mode 0600), for the
// URL's host, port, database and user alone, and returns the file's path.
QString storeServerPassword(const Paths& paths, const QString& url, const QString& password);

// Why a pgpass file given by the user cannot be used (missing, or others may read it), or nothing.
std::optional<QString> passFileProblem(const QString& path);

}  // namespace bexil::core
