// bexil-setup: creates a deployment (settings and a new database) for the program, moves
// the shared tables of one to a database server, gives a deployment of an older release
// its own login role there, and initialises the server's tables as the administrator.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

#include "admin/initialise.h"
#include "core/app_context.h"
#include "core/core_dumps.h"
#include "core/deployment.h"
#include "core/server_deployment.h"
#include "data/database.h"
#include "labels/layout_settings.h"

namespace {

// Printed with fputs, not as a printf format, so the %s in the sample command comes out as
// written.
const char* const kHelp =
    "用法: bexil-setup init --admin-code NNNNNN [--folder DIR] [--bootstrap-password 密码]\n"
    "                        [--server URL [--ca-file CA文件] [--password-file 密码文件] [--workstation 名称]]\n"
    "      bexil-setup move-to-server --server URL [--folder DIR] [--ca-file CA文件]\n"
    "                        [--password-file 密码文件] [--workstation 名称]\n"
    "\n"
    "init: 建立部署: DIR/Data/deployment.ini（模式 0600: 数据库密码、管理员代码和初始密码的散列）\n"
    "  和新的加密数据库 DIR/Data/bexil.db。DIR 默认为程序文件夹。已有的部署不会被覆盖。\n"
    "\n"
    "  初始密码: 在终端中询问（输入不显示）；不在终端时从标准输入读一行，例如\n"
    "      printf '%s\\n' \"$PASSWORD\" | bexil-setup init --admin-code 888888\n"
    "  管理员用管理员代码和初始密码登录，直到用户表中有了这个代码。\n"
    "\n"
    "  --bootstrap-password 只为无法提供标准输入的脚本保留，请不要使用: 命令行上的密码\n"
    "  本机的每个用户都能用 ps 或在 /proc 中看到，还会留在 shell 的历史记录里。\n"
    "\n"
    "  --server URL: 用户、打印记录和标签设置放在数据库服务器（PostgreSQL）上，几台电脑或几家门店\n"
    "  共用；URL 如 postgresql://admin@db.example.com:5432/bexil（不要在 URL 中写密码）。URL 中的用户\n"
    "  是数据库管理员（可以建立角色，是数据库或其中本系统的表的所有者）。空数据库中会建立本系统的\n"
    "  表，已有本系统表的数据库则直接加入。表归角色 <数据库>_owner 所有；程序的权限在角色\n"
    "  <数据库>_program 中：不能删除或改动已确认的打印记录，登录失败次数和密码只能通过所有者的\n"
    "  函数改动。每个部署有自己的登录角色和随机密码（存入 DIR/Data/server.pgpass，0600），\n"
    "  数据库管理员的密码不保存。\n"
    "\n"
    "move-to-server: 把已有部署的用户、打印记录和标签设置在一次事务中复制到数据库服务器，\n"
    "  并说明复制了多少行；此后程序使用服务器。服务器上已有的用户代码和标签设置保持不变。\n"
    "\n"
    "secure-server: 较早版本建立的服务器部署以表的所有者登录；为它建立同样的角色和自己的登录角色，\n"
    "  此后程序以登录角色使用服务器。URL 默认为部署设置中的地址和数据库管理员。\n"
    "\n"
    "reset-server: 以数据库管理员的身份做系统初始化：清空服务器上所有门店和电脑的打印记录和用户，\n"
    "  以及本机的打印数据，只留下管理员（使用本部署的初始密码）。URL 默认同上。\n"
    "\n"
    "服务器选项:\n"
    "  --password-file 文件  数据库管理员的 pgpass 格式的密码文件（只有本用户可以读写，0600）。\n"
    "                       没有时在终端中询问密码，不在终端时从标准输入读下一行；这个密码\n"
    "                       只用于这一次，不保存。\n"
    "  --ca-file 文件        签发服务器证书的 CA：检查证书和服务器名称（sslmode=verify-full）。\n"
    "                       没有时经网络的连接也一定加密（sslmode=require）。\n"
    "  --workstation 名称    本机打印记录中的工作站名称，默认为主机名。\n";

int usage()
{
    // Goes to stderr, while --help prints the same text to stdout and succeeds. Status 64 marks a
    // wrong command line, as for a bad administrator code in main; fail() gives 1.
    std::fputs(kHelp, stderr);
    return 64;
}

// One line from standard input; asked for on a terminal without echo.
QString readSecret(const char* prompt)
{
    // Static because the stream reads ahead: with piped input, init takes the initial password and
    // then the server administrator's password from it, and a new stream for each call could lose
    // the second line in the first one's buffer.
    static QTextStream in(stdin);
    termios old{};
    // tcgetattr must succeed too, since `old` is what gets restored after the line is read.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        std::fputs(prompt, stderr);
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // At the end of the input this is a null string; init refuses an empty initial password, while
    // serverOf passes the line on as it is.
    const QString line = in.readLine();
    if (tty) {
        // Echo comes back on before anything else is printed. The user's Enter was not shown
        // either, hence the line break.
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fputs("\n", stderr);
    }
    return line;
}

// Always returns 1, so a command can end with `return fail(...)`; serverOf ignores the value and
// returns nothing instead.
int fail(const QString& text)
{
    std::fprintf(stderr, "bexil-setup: %s\n", qPrintable(text));
    return 1;
}

// The server of the options, its password stored or its pgpass file checked; nothing
// (after saying why) when it cannot be used.
std::optional<bexil::data::ServerSettings> serverOf(const QMap<QString, QString>& opts)
{
    // Filled by position, so the order here must follow the fields of ServerSettings. An option
    // that was not given becomes an empty string.
    bexil::data::ServerSettings server{opts.value("--server"), opts.value("--ca-file"), opts.value("--password-file"),
                                       opts.value("--workstation")};
    if (const auto problem = bexil::data::serverUrlProblem(server.url)) {
        fail(*problem);
        return std::nullopt;
    }
    // A relative path depends on the directory the command was run in; the absolute one keeps its
    // meaning elsewhere. Empty means no CA file and stays empty.
    if (!server.caFile.isEmpty())
        server.caFile = QFileInfo(server.caFile).absoluteFilePath();
    if (!server.passFile.isEmpty()) {
        server.passFile = QFileInfo(server.passFile).absoluteFilePath();
        if (const auto problem = bexil::core::passFileProblem(server.passFile)) {
            fail(*problem);
            return std::nullopt;
        }
        // With a password file nothing is asked and server.password is left as it was.
        return server;
    }
    server.password = readSecret("数据库管理员的密码: ");
    return server;
}

QString movedText(const bexil::core::ServerMove& moved, const QString& server)
{
    // Each arg() fills the lowest numbers still open: the total takes %1, the two strings %2 and
    // %3 together, and the counts %4 to %6, so the calls must stay in this order.
    return QStringLiteral("已把 %1 行复制到数据库服务器 %2%3：用户 %4 行，打印记录 %5 行，标签设置 %6 行。")
        .arg(moved.total())
        .arg(server,
             moved.schema == bexil::data::ServerSchema::Created ? QStringLiteral("（新建了本系统的表）")
                                                                : QStringLiteral("（加入了已有的表）"))
        .arg(moved.users)
        .arg(moved.logRows)
        .arg(moved.layouts);
}

// The commands on the server of an existing deployment, as its administrator.
int administer(const QString& command, QMap<QString, QString> opts, const bexil::core::Paths& paths)
{
    try {
        const bexil::core::DeploymentSettings settings = bexil::core::readDeploymentSettings(paths);
        if (!settings.server.isSet())
            return fail(QStringLiteral("这个部署没有使用数据库服务器。"));
        // `opts` is this function's own copy. A URL or CA file from the command line wins over the
        // one in the deployment's settings.
        if (!opts.contains("--server"))
            opts.insert("--server", bexil::core::serverAdministratorUrl(settings));
        if (!opts.contains("--ca-file"))
            opts.insert("--ca-file", settings.server.caFile);
        const std::optional<bexil::data::ServerSettings> admin = serverOf(opts);
        // serverOf has already printed the reason.
        if (!admin)
            return 1;
        if (command == "secure-server") {
            bexil::core::secureServerDeployment(paths, *admin);
            // Read again because `settings` was loaded before secureServerDeployment ran; the
            // message names the server as it is stored now.
            const bexil::core::DeploymentSettings now = bexil::core::readDeploymentSettings(paths);
            std::printf("%s\n",
                        qPrintable(QStringLiteral("此后本部署以自己的登录角色使用数据库服务器 %1。")
                                       .arg(bexil::data::serverDisplayName(now.server))));
            return 0;
        }
        // Only reset-server gets here, as main passes just these two commands. The local database
        // opens with the deployment's own password, the server connection with the administrator's
        // settings.
        bexil::core::AppContext ctx;
        ctx.paths = paths;
        ctx.settings = settings;
        ctx.db.emplace(bexil::data::Database::open(paths.databasePath(), settings.databasePassword));
        ctx.server.emplace(bexil::data::connectToServer(*admin));
        // A returned text means failure; no value means it went through.
        if (const std::optional<QString> failure = bexil::admin::InitialiseSystem(ctx))
            return fail(*failure);
        std::printf("%s\n",
                    qPrintable(QStringLiteral("初始化完毕：数据库服务器 %1 上的打印记录和用户已清空，只留下管理员。")
                                   .arg(bexil::data::serverDisplayName(*admin))));
        return 0;
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes first, before any password is read into memory.
    bexil::core::disableCoreDumps();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command != "init" && command != "move-to-server" && command != "secure-server" && command != "reset-server")
        return usage();
    const QStringList known{"--admin-code", "--bootstrap-password", "--folder",     "--server",
                            "--ca-file",    "--password-file",      "--workstation"};
    QMap<QString, QString> opts;
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        // Each option needs a value, so `init --folder` with nothing after it ends in the usage
        // text, as does an unknown option. When an option is repeated, the last value counts.
        if (args.isEmpty() || !known.contains(opt))
            return usage();
        opts.insert(opt, args.takeFirst());
    }
    const QString folder = opts.value("--folder");
    bexil::core::Paths paths{QDir(folder.isEmpty() ? bexil::core::defaultProgramFolder() : folder).absolutePath()};
    // These work on an existing deployment and can take the URL from its settings, so they branch
    // off before the check that move-to-server has its --server.
    if (command == "secure-server" || command == "reset-server")
        return administer(command, opts, paths);
    // init with --server runs both stages below: it creates the local deployment, then moves it to
    // the server.
    const bool toServer = command == "move-to-server" || opts.contains("--server");
    if (command == "move-to-server" && !opts.contains("--server"))
        return usage();

    try {
        if (command == "init") {
            const QString code = opts.value("--admin-code");
            // Checked before a password is asked for or anything is created: 888888 passes, 12345
            // does not.
            if (!QRegularExpression("^[0-9]{6}$").match(code).hasMatch()) {
                std::fputs("bexil-setup: the administrator code must be 6 digits\n", stderr);
                return 64;
            }
            const QString password =
                opts.contains("--bootstrap-password") ? opts.value("--bootstrap-password") : readSecret("初始密码: ");
            if (password.trimmed().isEmpty()) {
                std::fputs("bexil-setup: 初始密码不能为空\n", stderr);
                return 64;
            }
            // Spaces around the password are dropped here, so it is stored without them.
            bexil::core::createDeployment(paths, code, password.trimmed());
            // The settings just written are read back for the database password, which opens the
            // new database.
            const bexil::core::DeploymentSettings settings = bexil::core::readDeploymentSettings(paths);
            bexil::data::Database db = bexil::data::Database::open(paths.databasePath(), settings.databasePassword);
            bexil::labels::seedLayoutSettings(db, paths.iniPath());
        }
    } catch (const std::exception& e) {
        // Returns here and so skips the removal at the end: init may have been refused because the
        // folder already holds a deployment, and those files must stay.
        return fail(QString::fromUtf8(e.what()));
    }
    // With --server this is printed only once the move has succeeded, as a failed move takes the
    // new files away again. For move-to-server it prints nothing.
    const auto created = [&] {
        if (command == "init")
            std::printf("Deployment created in %s\n", qPrintable(QDir::toNativeSeparators(paths.programFolder)));
    };
    if (!toServer) {
        created();
        return 0;
    }
    try {
        const std::optional<bexil::data::ServerSettings> server = serverOf(opts);
        // Without usable settings, or after an exception, control falls through to the clean-up
        // and status 1.
        if (server) {
            const bexil::core::ServerMove moved = bexil::core::moveToServer(paths, *server);
            created();
            std::printf("%s\n", qPrintable(movedText(moved, bexil::data::serverDisplayName(*server))));
            return 0;
        }
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
    // A new deployment that cannot reach its server is not left half made.
    if (command == "init") {
        // Only init removes files, since this run created them; after a failed move-to-server the
        // existing deployment stays. A file that was never written, such as the server password
        // file, just makes remove() return false.
        for (const QString& file : {paths.deploymentPath(), paths.databasePath(), paths.serverPassFilePath()})
            QFile::remove(file);
        std::fputs("bexil-setup: 部署没有建立。\n", stderr);
    }
    return 1;
}
