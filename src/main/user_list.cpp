#include "main/user_list.h"

#include "core/app_context.h"
#include "main/main_window.h"
#include "main/record_list.h"

namespace bexil::mainwin {

void RefreshUserList(MainWindow& window)
{
    const data::Rows users =
        window.context().shared().query("select id, 识别代码, 名称, null as 密码 from company order by id");
    window.records().showRows(users, GridContent::Users, {{0, 0}, {2, 2500}, {3, 0}});
}

}  // namespace bexil::mainwin
