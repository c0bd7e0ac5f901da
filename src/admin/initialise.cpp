/*
 * Resets the system to a single administrator: clears the print log, the print data and the users,
 * then adds the administrator's row again. InitialiseSystem first asks initialiseRefusal whether
 * this connection may clear the shared tables, then runs a list of steps in order. Both return a
 * text for the user when something stands in the way, and an empty optional otherwise.
 */
#include "admin/initialise.h"

#include <functional>

#include "admin/users.h"
#include "core/password_hash.h"
#include "data/clear_table.h"
#include "data/server_roles.h"

namespace bexil::admin {

QString serverInitialiseQuestion(const QString& serverName)
{
    return QStringLiteral("用户和打印记录在数据库服务器 %1 上，由所有门店和电脑共用。\n\n"
                          "系统初始化会清空服务器上所有门店和电脑的打印记录和用户（标签设置保留），"
                          "只留下管理员。确定要初始化吗？")
        .arg(serverName);
}

// Without a server, or when the connection owns the shared tables, nothing is refused. The
// ownership check may throw, which both callers catch.
std::optional<QString> initialiseRefusal(core::AppContext& ctx)
{
    if (!ctx.server || data::ownsSharedTables(*ctx.server))
        return std::nullopt;
    return QStringLiteral("初始化没有进行：数据库服务器 %1 上的打印记录和用户只有数据库管理员可以清空。\n"
                          "请在本机运行 bexil-setup reset-server --folder %2，输入数据库管理员的密码。")
        .arg(ctx.server->serverName(), ctx.paths.programFolder);
}

std::optional<QString> InitialiseSystem(core::AppContext& ctx)
{
    try {
        if (const auto refusal = initialiseRefusal(ctx))
            return refusal;
    } catch (const std::exception& e) {
        return QStringLiteral("初始化没有进行。\n%1").arg(QString::fromUtf8(e.what()));
    }
    const QString path = ctx.paths.databasePath();
    const QString key = ctx.settings.databasePassword;
    // The table name is captured by copy because the returned function outlives the parameter;
    // path and key are locals that last until the steps have run.
    const auto clear = [&](const QString& table) { return [&, table] { data::ClearTable(path, key, table); }; };
    // On the server, when there is one, through its one connection.
    const auto clearShared = [&](const QString& table) {
        return ctx.server ? std::function<void()>([&, table] { data::ClearTable(*ctx.server, table); }) : clear(table);
    };
    // The order matters: the administrator is added after the users are cleared, or the clearing
    // would remove the new row.
    const struct {
        QString what;
        std::function<void()> run;
    } steps[] = {
        {QStringLiteral("清空打印记录"), clearShared(QStringLiteral("detail"))},
        {QStringLiteral("清空打印数据"), clear(QStringLiteral("打印数据"))},
        {QStringLiteral("清空用户"), clearShared(QStringLiteral("company"))},
        {QStringLiteral("添加管理员"),
         [&] {
             // The row takes the deployment's bootstrap password, never none: an empty
             // password would let anyone in as the administrator.
             const QString& hash = ctx.settings.bootstrapPasswordHash;
             if (!core::isPasswordHash(hash))
                 throw std::runtime_error("部署设置中没有初始密码");
             ctx.shared().execute("insert into company (识别代码, 名称, 密码) values (?, ?, ?)",
                                  {ctx.settings.administratorCode, kAdministratorName, hash});
         }},
    };
    // Stops at the first failure and names that step. If clearing the users fails, the two
    // clearings before it are not undone and no administrator is added.
    for (const auto& step : steps) {
        try {
            step.run();
        } catch (const std::exception& e) {
            return QStringLiteral("初始化未完成：%1失败。\n%2").arg(step.what, QString::fromUtf8(e.what()));
        }
    }
    return std::nullopt;
}

}  // namespace bexil::admin
