#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace bexil::core {
struct AppContext;
}

namespace bexil::app {

struct StartupOptions {
    QString programFolder;
    // The single-instance lock; by default one per program folder in the runtime folder.
    QString lockPath;
    // Makes the main window after a successful login; it runs the rest of the program.
    std::function<QWidget*(core::AppContext&)> createMainWindow;
    // Shows the login window modally and sets context.loginResult.
    std::function<void(core::AppContext&)> runLogin;
    // Runs once the database is open, before the splash: tidies up after a run that was
    // killed (temporary files, print log rows whose job never went out).
    std::function<void(core::AppContext&)> afterOpen;
};

// The start-up sequence. Expects a QApplication; returns the process's exit code.
int Main(const StartupOptions& options);

// The lock file used when StartupOptions::lockPath is empty.
QString defaultLockPath(const QString& programFolder);

// The message shown when the program folder holds no deployment yet.
QString noDeploymentText(const QString& programFolder);
// The warning shown when the configuration file cannot be written.
QString iniNotWritableText(const QString& iniPath, const QString& reason);
// The notice shown when the deployment settings file was open to others and is now 0600.
QString settingsMadePrivateText(const QString& settingsPath);
// The refusal shown when it is open to others and cannot be made private.
QString settingsExposedText(const QString& settingsPath, const QString& reason);
// The message shown when the database cannot be opened.
QString databaseErrorText(int code, const QString& description);
// The message shown when the deployment's database server cannot be used; the
// description names the server and what to check.
QString serverErrorText(const QString& description);

}  // namespace bexil::app
