// bexil-setup: creates a deployment (settings and a new database) for the program.
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

#include "core/deployment.h"
#include "data/database.h"
#include "labels/layout_settings.h"

namespace {

const char* const kHelp =
    "用法: bexil-setup init --admin-code NNNNNN [--folder DIR] [--bootstrap-password 密码]\n"
    "  建立部署: DIR/Data/deployment.ini（模式 0600: 数据库密码、管理员代码和初始密码的散列）\n"
    "  和新的加密数据库 DIR/Data/bexil.db。DIR 默认为程序文件夹。已有的部署不会被覆盖。\n"
    "\n"
    "  初始密码: 在终端中询问（输入不显示）；不在终端时从标准输入读一行，例如\n"
    "      printf '%s\\n' \"$PASSWORD\" | bexil-setup init --admin-code 888888\n"
    "  管理员用管理员代码和初始密码登录，直到用户表中有了这个代码。\n"
    "\n"
    "  --bootstrap-password 只为无法提供标准输入的脚本保留，请不要使用: 命令行上的密码\n"
    "  本机的每个用户都能用 ps 或在 /proc 中看到，还会留在 shell 的历史记录里。\n";

int usage()
{
    std::fputs(kHelp, stderr);
    return 64;
}

QString readPassword()
{
    termios old {};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        std::fputs("初始密码: ", stderr);
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fputs("\n", stderr);
    }
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (args.isEmpty() || args.takeFirst() != "init")
        return usage();

    QString code, password, folder;
    bool havePassword = false;
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        if (args.isEmpty())
            return usage();
        const QString value = args.takeFirst();
        if (opt == "--admin-code")
            code = value;
        else if (opt == "--bootstrap-password") {
            password = value;
            havePassword = true;
        } else if (opt == "--folder")
            folder = value;
        else
            return usage();
    }
    if (!QRegularExpression("^[0-9]{6}$").match(code).hasMatch()) {
        std::fputs("bexil-setup: the administrator code must be 6 digits\n", stderr);
        return 64;
    }
    if (!havePassword)
        password = readPassword();
    if (password.trimmed().isEmpty()) {
        std::fputs("bexil-setup: 初始密码不能为空\n", stderr);
        return 64;
    }

    bexil::core::Paths paths{QDir(folder.isEmpty() ? bexil::core::defaultProgramFolder() : folder).absolutePath()};
    try {
        bexil::core::createDeployment(paths, code, password.trimmed());
        const bexil::core::DeploymentSettings settings = bexil::core::readDeploymentSettings(paths);
        bexil::data::Database db = bexil::data::Database::open(paths.databasePath(), settings.databasePassword);
        bexil::labels::seedLayoutSettings(db, paths.iniPath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bexil-setup: %s\n", e.what());
        return 1;
    }
    std::printf("Deployment created in %s\n", qPrintable(QDir::toNativeSeparators(paths.programFolder)));
    return 0;
}
