/*
 * Runs app::Main against a throwaway deployment and judges it by its exit code, the prompts it
 * raised and what it left on disk. optionsFor stands in for the login and the main window, so no
 * user is needed. In the startup tests the return value is 0 for a normal end, 1 when the lock is
 * already held and 2 when the database cannot be used. Where a test inspects messages, its
 * RecordingPrompts object is created before app::Main is called and read afterwards.
 */
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "build_info.h"
#include "core/app_context.h"
#include "core/deployment.h"
#include "core/gbk.h"
#include "core/ini_file.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

// The returned options keep a reference to mainCreated, so the flag must outlive the app::Main
// call. loginResult is copied into the lambda. The tests pass "0" for an abandoned login and "1"
// for a successful one.
app::StartupOptions optionsFor(const QString& folder, bool& mainCreated, const QString& loginResult)
{
    app::StartupOptions o;
    o.programFolder = folder;
    // The lock lives in the test's own folder, so tests do not block each other. The
    // second-instance test builds the same path by hand, and the two must stay equal.
    o.lockPath = folder + "/test.lock";
    o.runLogin = [loginResult](core::AppContext& ctx) { ctx.loginResult = loginResult; };
    o.createMainWindow = [&mainCreated](core::AppContext&) {
        mainCreated = true;
        auto* w = new QWidget;
        // The close is queued so that it runs from the event loop, after this lambda has handed
        // the window back. Without it nothing would close the window and the test would hang.
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        return w;
    };
    return o;
}

}  // namespace

TEST(Startup, WritesTheRevisionAndEndsWithoutMainWindowWhenLoginIsAbandoned)
{
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    // With no file at the start, the bytes compared at the end can only come from app::Main.
    ASSERT_FALSE(QFile::exists(dep.paths().iniPath()));
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "0")), 0);
    EXPECT_FALSE(mainCreated);
    EXPECT_TRUE(rec.recorded.isEmpty());
    QFile ini(dep.paths().iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Compares the whole file, so encoding, CRLF line ends and the absence of further keys are all
    // checked.
    EXPECT_EQ(ini.readAll(), core::toGbk(QString::fromUtf8("[系统]\r\n版本=%1\r\n").arg(kRevision)));
}

TEST(Startup, OpensTheMainWindowAfterALogin)
{
    test::TempDeployment dep;
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 0);
    EXPECT_TRUE(mainCreated);
}

TEST(Startup, GivesAnOlderDatabaseTheLoginFailuresTable)
{
    test::TempDeployment dep;
    dep.db().execute("drop table login_failures");
    dep.context().db.reset();
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 0);
    // The fixture gave up its connection before app::Main ran, so it needs a new one to look at
    // the result.
    dep.reopen();
    EXPECT_EQ(dep.db().scalar("select count(*) from login_failures").toInt(), 0);
}

TEST(Startup, MakesADeploymentFileOthersCanReadPrivateAndSaysSo)
{
    test::TempDeployment dep;
    dep.context().db.reset();
    QFile settings(dep.paths().deploymentPath());
    // Adds the two read bits to whatever is set already; the start must take them away again and
    // leave owner read and write.
    ASSERT_TRUE(settings.setPermissions(settings.permissions() | QFile::ReadGroup | QFile::ReadOther));
    test::RecordingPrompts rec;
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 0);
    EXPECT_TRUE(mainCreated);
    // The owner, group and others bits; the "user" ones repeat the owner's for the caller.
    EXPECT_EQ(settings.permissions() & 0xF0FF, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text, app::settingsMadePrivateText(dep.paths().deploymentPath()));
    EXPECT_EQ(rec.recorded[0].text.count('\n'), 0);

    // Private from then on: the next start says nothing.
    rec.recorded.clear();
    // Abandoning the login is enough here, since the permissions are dealt with whatever the
    // login's outcome. mainCreated is still true from the first run and is not looked at again.
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "0")), 0);
    EXPECT_TRUE(rec.recorded.isEmpty());
}

TEST(Startup, SaysWhenTheConfigurationFileCannotBeWrittenAndGoesOn)
{
    test::TempDeployment dep;
    dep.context().db.reset();
    // A folder in the file's place makes writing fail even for root, which permission bits would
    // not.
    ASSERT_TRUE(QDir().mkdir(dep.paths().iniPath()));
    test::RecordingPrompts rec;
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 0);
    EXPECT_TRUE(mainCreated);
    ASSERT_EQ(rec.recorded.size(), 1);
    // Only the beginning is fixed; the text may go on after the path.
    EXPECT_TRUE(rec.recorded[0].text.startsWith(QString::fromUtf8("无法写入配置文件 ") + dep.paths().iniPath()))
        << rec.recorded[0].text.toStdString();
    EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Warning);
}

// A folder with a deployment wins even when read-only. Without one, a writable folder is used
// itself and a read-only one gives way to the user's folder. /usr/bin gives way although it is
// passed as writable.
TEST(ProgramFolder, AFolderHoldingADeploymentIsTheProgramFolderWritableOrNot)
{
    test::TempDeployment dep;
    QTemporaryDir empty;
    const QString user = "/home/someone/.local/share/bexil";
    struct Case {
        QString exeDir;
        bool writable;
        QString expected;
    };
    const Case cases[] = {
        {dep.folder(), false, dep.folder()}, {dep.folder(), true, dep.folder()}, {empty.path(), true, empty.path()},
        {empty.path(), false, user},         {"/usr/bin", true, user},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exeDir.toStdString() + (c.writable ? " writable" : " read-only"));
        EXPECT_EQ(core::programFolderFor(c.exeDir, c.writable, user), c.expected);
    }
}

TEST(Startup, RefusesASecondInstanceAndTouchesNothing)
{
    test::TempDeployment dep;
    test::RecordingPrompts rec;
    // Holding the lock from within the test process is enough: QLockFile refuses a second holder
    // of the same path, whichever object asks.
    QLockFile running(dep.folder() + "/test.lock");
    ASSERT_TRUE(running.tryLock(0));
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 1);
    ASSERT_EQ(rec.recorded.size(), 1);
    EXPECT_EQ(rec.recorded[0].text, QString::fromUtf8(kApplicationTitle) + QString::fromUtf8(" 已运行!"));
    // A normal start writes this file, so its absence shows that the lock is checked before
    // anything is written.
    EXPECT_FALSE(QFile::exists(dep.paths().iniPath()));
    EXPECT_FALSE(mainCreated);
}

TEST(Startup, ReportsADatabaseThatCannotBeOpened)
{
    using Spoil = std::function<void(test::TempDeployment&)>;
    const Spoil damage = [](test::TempDeployment& dep) { QFile::resize(dep.paths().databasePath(), 0); };
    const Spoil remove = [](test::TempDeployment& dep) { QFile::remove(dep.paths().databasePath()); };
    const Spoil noSettings = [](test::TempDeployment& dep) { QFile::remove(dep.paths().deploymentPath()); };
    const Spoil wrongKey = [](test::TempDeployment& dep) {
        core::WriteIni(dep.paths().deploymentPath(), "Deployment", "DatabasePassword", "AAAAAAAAAAAAAAAAA");
    };
    for (const auto& spoil : {damage, remove, noSettings, wrongKey}) {
        test::TempDeployment dep;
        // The connection goes first, so that the files are spoilt while the fixture no longer has
        // the database open.
        dep.context().db.reset();
        spoil(dep);
        test::RecordingPrompts rec;
        bool mainCreated = false;
        EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 2);
        ASSERT_EQ(rec.recorded.size(), 1);
        // Only noSettings removes the deployment file, and then the message must name the set-up
        // command. The other three cases leave it in place and must get the message about the
        // database.
        const QString expected = QFile::exists(dep.paths().deploymentPath()) ? QString::fromUtf8("无法打开数据库")
                                                                             : QString("bexil-setup init");
        EXPECT_TRUE(rec.recorded[0].text.contains(expected)) << rec.recorded[0].text.toStdString();
        EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Critical);
        EXPECT_FALSE(mainCreated);
    }
}

TEST(Startup, AnUnreachableServerIsNamedWithWhatToCheckAndTheProgramEnds)
{
    test::TempDeployment dep;
    QTemporaryDir nowhere;
    // libpq takes a host that starts with a slash as a folder of Unix sockets. The folder is
    // empty, so the connection fails at once and without any network.
    const data::ServerSettings server{"postgresql://bexil@/bexil?host=" + nowhere.path() + "&port=5999", {}, {}, "PC1"};
    // Recorded before the start, because app::Main learns of the server only from the deployment.
    core::recordServer(dep.paths(), server);
    dep.context().db.reset();
    test::RecordingPrompts rec;
    bool mainCreated = false;
    EXPECT_EQ(app::Main(optionsFor(dep.folder(), mainCreated, "1")), 2);
    ASSERT_EQ(rec.recorded.size(), 1);
    const QString text = rec.recorded[0].text;
    EXPECT_TRUE(text.startsWith("无法使用数据库服务器，程序不能继续运行。")) << text.toStdString();
    EXPECT_TRUE(text.contains(data::serverDisplayName(server))) << text.toStdString();
    EXPECT_TRUE(text.contains("请检查：服务器是否在运行")) << text.toStdString();
    // libpq's reason in the user's words, its own in brackets.
    EXPECT_TRUE(text.contains("（找不到服务器的套接字，服务器没有运行 (failed: No such file or directory)）"))
        << text.toStdString();
    EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Critical);
    EXPECT_FALSE(mainCreated);
}
