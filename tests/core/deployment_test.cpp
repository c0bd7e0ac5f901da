/*
 * Creates deployments in temporary folders and reads them back through the settings, the password
 * check and the database. It also checks that existing files are refused and that missing settings
 * produce a message naming the setup tool.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/deployment.h"
#include "core/ini_file.h"
#include "core/password_hash.h"
#include "data/database.h"

using namespace bexil;

TEST(Deployment, CreatesSettingsAndDatabaseAndRefusesToOverwrite)
{
    QTemporaryDir dir;
    const core::Paths paths{dir.path()};
    core::createDeployment(paths, "888888", "1234");

    struct stat st {};
    // Reads the mode bits from the system itself; 0600 means read and write for the owner and
    // nothing for anyone else.
    ASSERT_EQ(stat(QFile::encodeName(paths.deploymentPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const core::DeploymentSettings s = core::readDeploymentSettings(paths);
    EXPECT_EQ(s.databasePassword.size(), core::kDatabasePasswordLength);
    EXPECT_EQ(s.administratorCode, "888888");
    EXPECT_TRUE(core::verifyPassword(s.bootstrapPasswordHash, "1234"));

    QFile ini(paths.deploymentPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("=1234")) << "the bootstrap password is never stored in clear";

    data::Database db = data::Database::open(paths.databasePath(), s.databasePassword);
    EXPECT_EQ(db.scalar("select count(*) from 公司信息").toInt(), 1);

    EXPECT_THROW(core::createDeployment(paths, "888888", "1234"), std::runtime_error);
    // With the settings gone, only the database is left to cause the second refusal, so either
    // file alone is enough.
    QFile::remove(paths.deploymentPath());
    EXPECT_THROW(core::createDeployment(paths, "888888", "1234"), std::runtime_error) << "database exists";
}

TEST(Deployment, MissingSettingsAreReportedClearly)
{
    QTemporaryDir dir;
    try {
        core::readDeploymentSettings(core::Paths{dir.path()});
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("bexil-setup"));
    }
}
