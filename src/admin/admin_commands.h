#pragma once

namespace bexil::mainwin {
class MainWindow;
}

namespace bexil::admin {

// Wires the administration commands to the main window: the user panel Frame4
// ("用户管理" XPButton7, "保存用户" XPButton8, "删除用户" XPButton9, "退    出" XPButton10),
// the password panel Frame5 ("密码修改" XPButton20, "退出" XPButton21, "修改" XPButton22)
// and "系统初始化" (XPButton18).
void attachAdminCommands(mainwin::MainWindow& window);

}  // namespace bexil::admin
