/*
 * Runs the built bexil-setup as a child process with prepared input, and opens a deployment
 * folder's databases as a program start would.
 */
#include "setup_tool.h"

#include <QProcess>

namespace bexil::test {

SetupRun setup(const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.start(QStringLiteral(BEXIL_BINARY_DIR "/bin/bexil-setup"), args);
    p.write(input);
    // Ends the input, so a tool that asks for more sees its end instead of waiting.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

core::AppContext started(const QString& folder)
{
    core::AppContext ctx;
    ctx.paths.programFolder = folder;
    core::openDatabases(ctx);
    return ctx;
}

}  // namespace bexil::test
