#pragma once

#include <QTemporaryDir>

#include "core/app_context.h"

namespace bexil::test {

// A deployment in a temporary folder: settings, a new database, and an open context
// as start-up would leave it.
class TempDeployment {
public:
    explicit TempDeployment(const QString& adminCode = "888888", const QString& bootstrapPassword = "1234");
    // How a deployment on a server logs in: as the user that owns the tables (as an older
    // release set it up), or with a login role of its own that the set-up tool made.
    enum class ServerLogin { TablesOwner, OwnRole };
    // A deployment whose shared tables are on the server (made there when the database is
    // empty); with OwnRole `server` is the administrator's, as bexil-setup is given it.
    explicit TempDeployment(const data::ServerSettings& server, ServerLogin login = ServerLogin::TablesOwner,
                            const QString& adminCode = "888888", const QString& bootstrapPassword = "1234");
    core::AppContext& context() { return ctx_; }
    core::Paths paths() const { return ctx_.paths; }
    data::Database& db() { return *ctx_.db; }
    // The server in server mode, else the file.
    data::Database& shared() { return ctx_.shared(); }
    QString folder() const { return dir_.path(); }
    // Closes and reopens the databases, as a new start of the program would.
    void reopen();

private:
    QTemporaryDir dir_;
    core::AppContext ctx_;
};

}  // namespace bexil::test
