/*
 * Runs exports and program starts against folders, files and a device that refuse writes, and
 * checks the result, the prompts and what is left on disk. Permission cases run in a child process
 * through runChild, whose printed lines stand for the prompts; the full-device case exports in the
 * test's own process and reads the recorded prompts directly. The start-up tests keep one order:
 * drop their own database connection, hand the deployment to nobody, set the modes or owner under
 * test, then start the child.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/startup.h"
#include "data/system_error_text.h"
#include "sheets/workbook_error.h"
#include "stats/save_as_excel.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

struct ChildResult {
    int exitCode = -1;
    QStringList lines;
};

// Runs robust_child; as user nobody when the tests run as root (root ignores permissions).
ChildResult runChild(const QStringList& args)
{
    QProcess child;
    // The "--" ends runuser's own options, so the program and its arguments after it are passed on
    // untouched.
    if (::geteuid() == 0)
        child.start("runuser", QStringList{"-u", "nobody", "--", QStringLiteral(ROBUST_CHILD)} + args);
    else
        child.start(QStringLiteral(ROBUST_CHILD), args);
    EXPECT_TRUE(child.waitForFinished(30000));
    ChildResult r{child.exitCode(), {}};
    // Output that ends in a newline splits into a last empty piece: "a\n" gives "a" and "".
    // Dropping empty pieces lets the tests compare exact lists of lines.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            r.lines << QString::fromUtf8(line);
    return r;
}

// Hands the folder and everything in it to nobody, so that only the modes set afterwards count.
void giveToNobody(const QString& folder)
{
    // Without root there is nothing to hand over: runChild then runs the child as the user who
    // made the files.
    if (::geteuid() == 0)
        ASSERT_EQ(QProcess::execute("chown", {"-R", "nobody", folder}), 0);
}

// Hidden and system entries count too, so a temporary file left behind also shows up.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A folder nobody can reach; what is made inside it decides what nobody may write.
class Faults : public ::testing::Test {
protected:
    // QTemporaryDir opens its folder to the owner alone; without the wider mode nobody would be
    // stopped here and not at the barrier a test sets up.
    void SetUp() override { ::chmod(QFile::encodeName(base.path()).constData(), 0755); }
    QTemporaryDir base;
};

// The export's failure message: "未知错误！ " CR LF CR LF number ":" description " ".
QString exportFailure(int number, const QString& path)
{
    // EACCES, 13 on Linux, gives the opening words, two CR LF pairs, "13:", the description and a
    // closing space. The description comes from WorkbookError itself, so comparing with this text
    // checks the number and the frame, not the wording.
    return QString("未知错误！ \r\n\r\n%1:").arg(number)
        + sheets::WorkbookError::system(number, "无法写入", path).description() + ' ';
}

TEST_F(Faults, ExportToAReadOnlyFolderShowsTheFailureAndLeavesNoFile)
{
    const QString folder = base.filePath("只读");
    ASSERT_TRUE(QDir().mkdir(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    for (const char* name : {"统计.xls", "统计.xlsx"}) {
        const QString path = folder + '/' + name;
        const ChildResult r = runChild({"save", path, "10"});
        EXPECT_EQ(r.exitCode, 1) << name;
        // The child prints CR and LF as the two-character texts \r and \n, so the expected message
        // needs the same change.
        const QString expected = exportFailure(EACCES, path).replace('\r', "\\r").replace('\n', "\\n");
        EXPECT_EQ(r.lines, QStringList({"prompt " + expected}));
    }
    EXPECT_EQ(entries(folder), QStringList());
}

TEST_F(Faults, ExportToAFullDeviceShowsTheFailureAndLeavesNoFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small device needs root";
    const QString folder = base.filePath("full");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray target = QFile::encodeName(folder);
    // A full device stops root as well, so this export needs no child under another user.
    ASSERT_EQ(::mount("tmpfs", target.constData(), "tmpfs", 0, "size=32k"), 0) << std::strerror(errno);
    data::Rows rows{{"货号", "品名"}, {}};
    // Differing values keep the workbook far above 32 KiB even when compressed: row 2 is "A15838"
    // and "29922.571429".
    for (int r = 0; r < 20000; ++r)
        rows.rows.append({QString("A%1").arg(r * 7919), QString::number(r * 104729.0 / 7, 'f', 6)});
    for (const char* name : {"统计.xls", "统计.xlsx"}) {
        test::RecordingPrompts rec;
        const QString path = folder + '/' + name;
        EXPECT_FALSE(stats::SaveAsExcel(rows, rows, path, "明细", "合计", false, "商品吊牌")) << name;
        ASSERT_EQ(rec.recorded.size(), 1) << name;
        EXPECT_EQ(rec.recorded[0].kind, test::Prompt::Message);
        EXPECT_EQ(rec.recorded[0].icon, ui::MessageIcon::Warning);
        EXPECT_EQ(rec.recorded[0].text.toStdString(), exportFailure(ENOSPC, path).toStdString()) << name;
        // The literal wording is checked here because exportFailure takes its description from the
        // same class as the program.
        EXPECT_TRUE(rec.recorded[0].text.contains(path + ": 磁盘空间已满 (No space left on device)")) << name;
        EXPECT_EQ(entries(folder), QStringList()) << name;
    }
    ::umount(target.constData());
}

// A program folder that takes no file: the program starts and says once that its
// settings cannot be saved.
TEST_F(Faults, AReadOnlyProgramFolderStillStarts)
{
    test::TempDeployment dep;
    dep.context().db.reset();
    giveToNobody(dep.folder());
    ::chmod(QFile::encodeName(dep.folder()).constData(), 0555);
    const ChildResult r = runChild({"start", dep.folder()});
    EXPECT_EQ(r.exitCode, 0);
    const QString expected = app::iniNotWritableText(dep.paths().iniPath(), data::systemErrorText(EACCES));
    EXPECT_EQ(r.lines, QStringList({"prompt " + QString(expected).replace('\n', "\\n")}));
    EXPECT_FALSE(QFile::exists(dep.paths().iniPath()));
    ::chmod(QFile::encodeName(dep.folder()).constData(), 0755);
}

TEST_F(Faults, AReadOnlyDatabaseFileIsReportedAtStartUp)
{
    test::TempDeployment dep;
    dep.context().db.reset();
    giveToNobody(dep.folder());
    ::chmod(QFile::encodeName(dep.folder()).constData(), 0755);
    ::chmod(QFile::encodeName(dep.paths().databasePath()).constData(), 0444);
    const ChildResult r = runChild({"start", dep.folder()});
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.lines.size(), 1);
    // Only the part of the message before the first "错误" is compared here; the check below looks
    // for the reason and the path.
    EXPECT_TRUE(r.lines[0].startsWith(
        "prompt " + QString(app::databaseErrorText(8, {})).section("错误", 0, 0).replace('\n', "\\n")));
    EXPECT_TRUE(
        r.lines[0].contains(QStringLiteral("数据库文件是只读的，无法保存数据: %1。").arg(dep.paths().databasePath())))
        << r.lines[0].toStdString();
}

// Settings with the database key that others may read, and that this user may not
// change: the program refuses to start and says how to fix it.
TEST_F(Faults, DeploymentSettingsOthersCanReadAndThisUserCannotProtectAreRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a settings file of another owner needs root";
    test::TempDeployment dep;
    dep.context().db.reset();
    giveToNobody(dep.folder());
    const QByteArray settings = QFile::encodeName(dep.paths().deploymentPath());
    // Owned by root with mode 0644, the file can be read by nobody, but only its owner or root may
    // change its mode.
    ASSERT_EQ(::chown(settings.constData(), 0, 0), 0);
    ASSERT_EQ(::chmod(settings.constData(), 0644), 0);
    const ChildResult r = runChild({"start", dep.folder()});
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_TRUE(r.lines[0].contains("chmod 600 " + dep.paths().deploymentPath())) << r.lines[0].toStdString();
    // The refused start must leave the file's permissions as they were.
    struct stat st {};
    ASSERT_EQ(::stat(settings.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
