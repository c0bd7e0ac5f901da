// A crash of the program or the set-up tool, with core dumps allowed, leaves no core
// file, so the database key cannot be read from one.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/deployment.h"

using namespace bexil;

namespace {

const QString kBin = QStringLiteral(BEXIL_BINARY_DIR "/bin");

// Where the kernel writes a core: a file name in the crashed process's folder, or empty
// when core dumps go to a handler or a fixed folder this test cannot watch.
QString corePattern()
{
    QFile f("/proc/sys/kernel/core_pattern");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString pattern = QString::fromUtf8(f.readAll()).trimmed();
    return pattern.isEmpty() || pattern.startsWith('|') || pattern.contains('/') ? QString() : pattern;
}

void allowCoreDumps(QProcess& p)
{
    p.setChildProcessModifier([] {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_CORE, &unlimited);
    });
}

// Whether the process holds `fileName` open; true when its descriptors cannot be read
// (a process that is not dumpable hides them from other users).
bool holdsOpen(qint64 pid, const QString& fileName)
{
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    if (!fds.isReadable())
        return true;
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget().endsWith('/' + fileName))
            return true;
    return false;
}

// Whether the process waits in a read of its standard input; true when that cannot be seen.
bool readsStandardInput(qint64 pid)
{
    QFile f(QString("/proc/%1/syscall").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return true;
    return f.readAll().startsWith("0 0x0 ");
}

class CoreDumps : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (corePattern().isEmpty())
            GTEST_SKIP() << "core dumps do not go to a file beside the process (kernel.core_pattern)";
        ASSERT_TRUE(QDir().mkpath(cores()));
    }

    QString cores() const { return base.filePath("cores"); }

    // Crashes the running process with `signal` and expects no core file, nor `secret` in one.
    void crashAndExpectNoCore(QProcess& p, int signal, const QString& secret)
    {
        ::kill(pid_t(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        for (const QFileInfo& core : QDir(cores()).entryInfoList(QDir::Files)) {
            QFile f(core.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
            ADD_FAILURE() << "core file " << core.fileName().toStdString() << " of " << bytes.size() << " bytes"
                          << (bytes.contains(secret.toUtf8()) || bytes.contains(utf16) ? ", with the key" : "");
            f.remove();
        }
    }

    QTemporaryDir base;
};

TEST_F(CoreDumps, TheProgramWithItsDatabaseOpenLeavesNoCore)
{
    // A copy of the program in a folder of its own makes that folder its program folder.
    const QString folder = base.filePath("program");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(kBin + "/bexil", folder + "/bexil"));
    QProcess setup;
    setup.start(kBin + "/bexil-setup", {"init", "--admin-code", "888888", "--folder", folder});
    setup.write("boot-1234\n");
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(20000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
    const QString key = core::readDeploymentSettings(core::Paths{folder}).databasePassword;
    ASSERT_FALSE(key.isEmpty());

    const QString runtime = base.filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(cores());
    allowCoreDumps(program);
    program.start(folder + "/bexil", {});
    ASSERT_TRUE(program.waitForStarted(20000));
    // The key is in memory once the database is open (the login window is up then).
    for (int i = 0; i < 200 && !holdsOpen(program.processId(), "bexil.db"); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(holdsOpen(program.processId(), "bexil.db"));
    QTest::qWait(500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    crashAndExpectNoCore(program, SIGABRT, key);
}

TEST_F(CoreDumps, TheSetUpToolAskingForThePasswordLeavesNoCore)
{
    QProcess setup;
    setup.setWorkingDirectory(cores());
    allowCoreDumps(setup);
    setup.start(kBin + "/bexil-setup", {"init", "--admin-code", "888888", "--folder", base.filePath("second")});
    ASSERT_TRUE(setup.waitForStarted(20000));
    // Waiting for the password on its standard input.
    for (int i = 0; i < 200 && !readsStandardInput(setup.processId()); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(readsStandardInput(setup.processId()));
    crashAndExpectNoCore(setup, SIGABRT, QStringLiteral("888888"));
}

}  // namespace
