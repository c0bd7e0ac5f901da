/*
 * Takes the program from the single-instance lock to the main window's event loop. Main works in a
 * fixed order: lock, configuration file, deployment settings, databases, splash, login, main
 * window. A refusal shows a message and returns 1 when the lock is not obtained or 2 when the
 * deployment or a database cannot be used; ending without a login returns 0. The AppContext is
 * local to Main and is lent to the callbacks of StartupOptions, so nothing they create may use it
 * after Main returns.
 */
#include "app/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>
#include <stdexcept>

#include "app/splash_window.h"
#include "build_info.h"
#include "core/app_context.h"
#include "core/ini_file.h"
#include "data/system_error_text.h"
#include "ui/prompts.h"

namespace bexil::app {

QString defaultLockPath(const QString& programFolder)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    // Hashing the absolute path gives each program folder its own lock, under a short name without
    // slashes. The 16 hex digits kept are the first 64 of SHA-1's 160 bits.
    const QByteArray id =
        QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return dir + "/bexil-" + QString::fromLatin1(id) + ".lock";
}

QString databaseErrorText(int code, const QString& description)
{
    // The description is filled in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("无法打开数据库，程序不能继续运行。\n\n错误 %1: %2\n\n"
                          "请确认 Data 文件夹中的数据库文件和部署设置完好，或请系统管理员用 bexil-setup 重新建立部署。")
        .arg(code)
        .arg(description);
}

QString serverErrorText(const QString& description)
{
    return QStringLiteral("无法使用数据库服务器，程序不能继续运行。\n\n%1").arg(description);
}

QString noDeploymentText(const QString& programFolder)
{
    return QStringLiteral("程序文件夹 %1 中还没有部署（数据库和部署设置）。\n\n"
                          "请先在终端中运行:\n    bexil-setup init --admin-code 六位数字代码\n"
                          "建立部署后再启动本程序。")
        .arg(QDir::toNativeSeparators(programFolder));
}

QString iniNotWritableText(const QString& iniPath, const QString& reason)
{
    return QStringLiteral("无法写入配置文件 %1（%2）。\n\n标签格式的字段宽度要存在这个文件中，"
                          "改动的设置将无法保存。请让程序文件夹可以写入，或把程序文件夹复制到可以写入的位置。")
        .arg(QDir::toNativeSeparators(iniPath), reason);
}

QString settingsMadePrivateText(const QString& settingsPath)
{
    return QStringLiteral("部署设置文件 %1 原来其他用户也能读取，已改为只有本用户可以读写（0600）。")
        .arg(QDir::toNativeSeparators(settingsPath));
}

QString settingsExposedText(const QString& settingsPath, const QString& reason)
{
    // One arg call with both texts fills every placeholder in a single pass: %1 appears twice, and
    // a path containing "%2" stays intact.
    return QStringLiteral("部署设置文件 %1 中有数据库密码，其他用户也能读取，而且无法改为只有本用户可以读写（%2）。\n\n"
                          "请由文件的所有者运行:\n    chmod 600 %1\n然后再启动本程序。")
        .arg(QDir::toNativeSeparators(settingsPath), reason);
}

int Main(const StartupOptions& options)
{
    const QString title = QString::fromUtf8(kApplicationTitle);

    QLockFile lock(options.lockPath.isEmpty() ? defaultLockPath(options.programFolder) : options.lockPath);
    // The lock is held for the whole run, so its age must not make it stale. With Qt's default of
    // 30 seconds, a later start could take it from a running program.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        ui::prompts().message(title + QStringLiteral(" 已运行!"), ui::MessageIcon::None, title);
        return 1;
    }

    core::AppContext ctx;
    ctx.applicationTitle = title;
    ctx.paths.programFolder = options.programFolder;
    // A failure here only warns: the program can run without saving its settings.
    if (!core::WriteIni(ctx.iniPath(), QStringLiteral("系统"), QStringLiteral("版本"), kRevision))
        ui::prompts().message(iniNotWritableText(ctx.iniPath(), data::systemErrorText(errno)), ui::MessageIcon::Warning,
                              title);

    if (!QFileInfo::exists(ctx.paths.deploymentPath())) {
        ui::prompts().message(noDeploymentText(ctx.paths.programFolder), ui::MessageIcon::Critical, title);
        return 2;
    }
    // Comes before openDatabases, which reads the database password from this file. Exposed ends
    // the start; MadePrivate goes on after a notice.
    const core::SettingsPrivacy privacy = core::keepSettingsPrivate(ctx.paths.deploymentPath());
    if (privacy.kind == core::SettingsPrivacy::Exposed) {
        ui::prompts().message(settingsExposedText(ctx.paths.deploymentPath(), privacy.reason),
                              ui::MessageIcon::Critical, title);
        return 2;
    }
    if (privacy.kind == core::SettingsPrivacy::MadePrivate)
        ui::prompts().message(settingsMadePrivateText(ctx.paths.deploymentPath()), ui::MessageIcon::Information, title);
    // afterOpen is inside the try, so a database error while tidying up also ends the start with a
    // message and code 2.
    try {
        core::openDatabases(ctx);
        if (options.afterOpen)
            options.afterOpen(ctx);
    } catch (const data::DatabaseError& e) {
        // The encrypted file opened: the server did not.
        const QString text = ctx.db && ctx.settings.server.isSet() ? serverErrorText(e.description())
                                                                   : databaseErrorText(e.code(), e.description());
        ui::prompts().message(text, ui::MessageIcon::Critical, title);
        return 2;
    } catch (const std::runtime_error& e) {
        // A runtime_error carries no error number, so -1 is shown in its place.
        ui::prompts().message(databaseErrorText(-1, QString::fromUtf8(e.what())), ui::MessageIcon::Critical, title);
        return 2;
    }

    {
        SplashWindow splash(title);
        splash.exec();
    }

    ctx.loginResult = QStringLiteral("0");
    if (options.runLogin)
        options.runLogin(ctx);
    // Text that is not a number converts to 0 and so counts as no login.
    if (ctx.loginResult.toInt() != 1)
        return 0;

    // The window deletes itself on close, which sets this pointer to null and makes the delete
    // below do nothing. If the loop ends another way, that delete removes the window while ctx
    // still exists.
    QPointer<QWidget> main = options.createMainWindow(ctx);
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    // The loop must end when the main window is destroyed, not when the last visible window
    // closes, for instance while the main window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(main.data(), &QObject::destroyed, qApp, &QCoreApplication::quit);
    const int rc = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    delete main.data();
    return rc;
}

}  // namespace bexil::app
