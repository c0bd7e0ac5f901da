/*
 * Runs the built bexil-setup program as a child process and judges it from outside, by its exit
 * code, its output and the deployment it leaves behind. The help text is checked first, then the
 * way of handing over the password that it recommends.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/deployment.h"
#include "core/password_hash.h"

using namespace bexil;

namespace {

const QString kSetup = QStringLiteral(BEXIL_BINARY_DIR "/bin/bexil-setup");

}  // namespace

TEST(SetupTool, HelpSaysWhyThePasswordBelongsOnStandardInput)
{
    QProcess help;
    help.start(kSetup, {"--help"});
    ASSERT_TRUE(help.waitForFinished(20000));
    EXPECT_EQ(help.exitCode(), 0);
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    EXPECT_TRUE(text.contains("--bootstrap-password")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("标准输入"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("ps 或在 /proc 中看到"))) << text.toStdString();

    // The way it recommends: the password as one line on standard input.
    QTemporaryDir folder;
    QProcess init;
    init.start(kSetup, {"init", "--admin-code", "888888", "--folder", folder.path()});
    init.write("s3cret\n");
    // Closing the channel gives the tool an end of file after the line, so reading on cannot keep
    // it waiting until the 20 second limit.
    init.closeWriteChannel();
    ASSERT_TRUE(init.waitForFinished(20000));
    ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
    const core::DeploymentSettings settings = core::readDeploymentSettings(core::Paths{folder.path()});
    EXPECT_TRUE(core::verifyPassword(settings.bootstrapPasswordHash, "s3cret"));
}
