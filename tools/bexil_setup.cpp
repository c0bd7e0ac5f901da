// bexil-setup: creates a deployment (settings and a new database) for the program.
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

#include "app/deployment.h"
#include "data/database.h"
#include "labels/layout_settings.h"

namespace {

int usage()
{
    std::fputs("usage: bexil-setup init --admin-code NNNNNN [--bootstrap-password PASSWORD] [--folder DIR]\n"
               "  Creates DIR/Data/deployment.ini and DIR/Data/bexil.db. DIR defaults to the program folder.\n"
               "  Without --bootstrap-password the password is read from standard input.\n",
               stderr);
    return 64;
}

QString readPassword()
{
    termios old {};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        std::fputs("Bootstrap password: ", stderr);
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
        std::fputs("bexil-setup: the bootstrap password must not be empty\n", stderr);
        return 64;
    }

    bexil::app::Paths paths{QDir(folder.isEmpty() ? bexil::app::defaultProgramFolder() : folder).absolutePath()};
    try {
        bexil::app::createDeployment(paths, code, password.trimmed());
        const bexil::app::DeploymentSettings settings = bexil::app::readDeploymentSettings(paths);
        bexil::data::Database db = bexil::data::Database::open(paths.databasePath(), settings.databasePassword);
        bexil::labels::seedLayoutSettings(db, paths.iniPath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bexil-setup: %s\n", e.what());
        return 1;
    }
    std::printf("Deployment created in %s\n", qPrintable(QDir::toNativeSeparators(paths.programFolder)));
    return 0;
}
