#include "admin/initialise.h"

#include <functional>

#include "admin/users.h"
#include "data/clear_table.h"

namespace bexil::admin {

std::optional<QString> InitialiseSystem(app::AppContext& ctx)
{
    const QString path = ctx.paths.databasePath();
    const QString key = ctx.settings.databasePassword;
    const auto clear = [&](const QString& table) { return [&, table] { data::ClearTable(path, key, table); }; };
    const struct {
        QString what;
        std::function<void()> run;
    } steps[] = {
        {QStringLiteral("清空打印记录"), clear(QStringLiteral("detail"))},
        {QStringLiteral("清空打印数据"), clear(QStringLiteral("打印数据"))},
        {QStringLiteral("清空用户"), clear(QStringLiteral("company"))},
        {QStringLiteral("添加管理员"),
         [&] {
             ctx.database().execute("insert into company (识别代码, 名称, 密码) values (?, ?, null)",
                                    {ctx.settings.administratorCode, kAdministratorName});
         }},
    };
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
