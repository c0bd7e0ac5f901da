/*
 * Imports user lists into the company table and checks who is added, renamed, skipped or left
 * alone. Users are matched by code: a known code gets the new name and keeps its password, and a
 * new one is added without a password. The administrator's code, handed to usersImporter, is never
 * taken from a workbook, and login attempts confirm that its access does not change.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/login.h"
#include "core/password_hash.h"
#include "imports/qstring_printer.h"
#include "imports/user_import.h"
#include "imports/workbook_import.h"
#include "sheets/workbook_writer.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "support/test_paths.h"

using namespace bexil;

namespace {

class UserImport : public ::testing::TestWithParam<const char*> {
protected:
    QString fixture(const QString& name) const { return test::fixturePath(name + "." + GetParam()); }
    // Sorted by id, so the tests can address rows in the order they were added.
    data::Rows users() { return dep.db().query("select 识别代码, 名称, 密码 from company order by id"); }
    imports::ImportOutcome importUsers(const QString& path)
    {
        return imports::ImportWorkbookFile(path, imports::usersImporter("888888"), dep.db(), {});
    }

    test::TempDeployment dep;
    test::RecordingPrompts rec;
};

TEST_P(UserImport, AddsNewUsersAndRenamesKnownOnesKeepingTheirPassword)
{
    const QString hash = core::hashPassword("pw1001");
    // The row exists before the import with an old name and a real hash, so both the rename and
    // the kept password can be seen.
    dep.db().execute("insert into company (识别代码, 名称, 密码) values ('1001', '旧名', ?)", {hash});

    const auto outcome = importUsers(fixture("users"));

    EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
    const auto rows = users();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.rows[0], data::Values({"1001", "张三", hash}));
    // A user new to the table has a null password, not an empty text.
    EXPECT_EQ(rows.rows[1], data::Values({"1002", "李四", QVariant()}));
    EXPECT_EQ(rec.texts(), QStringList({"管理员 888888 不从工作簿导入，未作改动", "导入完毕！"}));
    EXPECT_EQ(rec.recorded[0].heading, fixture("users"));
}

TEST_P(UserImport, LeavesTheAdministratorsCodeAloneSoItsPasswordStillGuardsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("admin.") + GetParam());
    sheets::WorkbookWriter writer;
    // The second code differs by a trailing space; it must be left out as well, or a lookalike of
    // the administrator would appear.
    writer.addSheet("用户", {"代码", "名称"}).rows = {{"888888", "管理员甲"}, {"888888 ", "管理员乙"}};
    writer.save(path);

    // A deployment without user rows: the administrator comes in by the bootstrap password.
    importUsers(path);
    // With the table still empty, the administrator gets in only by the bootstrap password, and
    // the code with the space stays unknown.
    EXPECT_TRUE(users().isEmpty());
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "anything").kind, core::LoginOutcome::UnknownCode);
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888 ", "").kind, core::LoginOutcome::UnknownCode);
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "1234").kind, core::LoginOutcome::Accepted);

    // Now the administrator has a row of their own; the same import must change neither its name
    // nor its hash.
    const QString hash = core::hashPassword("own");
    dep.db().execute("insert into company (识别代码, 名称, 密码) values ('888888', '管理员', ?)", {hash});
    importUsers(path);
    EXPECT_EQ(users().rows, QList<data::Values>({{"888888", "管理员", hash}}));
}

TEST_P(UserImport, ImportingTwiceAddsNoRow)
{
    importUsers(fixture("users"));
    importUsers(fixture("users"));
    // The second run finds both codes already there and adds nothing.
    EXPECT_EQ(users().size(), 2);
}

TEST_P(UserImport, UnreadableWorkbookReportsTheFailure)
{
    const auto outcome = importUsers(fixture("truncated"));
    EXPECT_TRUE(outcome.failed());
    EXPECT_EQ(rec.texts(), QStringList({"数据格式有误，请检查！", "导入完毕！"}));
    EXPECT_TRUE(users().isEmpty());
}

TEST_P(UserImport, CodesAndNamesAreStoredAsTheCellsHoldThemAndRowsWithoutCodeSkipped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("users.") + GetParam());
    sheets::WorkbookWriter writer;
    auto& sheet = writer.addSheet("用户", {"代码", "名称"});
    // The empty code and the code of two spaces are skipped, which makes 2. " 2001 " keeps its
    // spaces, because blanks matter only for deciding whether a code is there. The number 2002
    // becomes the text "2002", and its empty name cell is stored as an empty text.
    sheet.rows = {{"", "无代码"}, {" 2001 ", " 赵六 "}, {"  ", "空白"}, {sheets::CellValue(2002), {}}};
    writer.save(path);

    const auto outcome = importUsers(path);

    EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.skipped, 2);
    const auto rows = users();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.rows[0], data::Values({" 2001 ", " 赵六 ", QVariant()}));
    EXPECT_EQ(rows.rows[1], data::Values({"2002", "", QVariant()}));
}

INSTANTIATE_TEST_SUITE_P(Formats, UserImport, ::testing::Values("xls", "xlsx"));

}  // namespace
