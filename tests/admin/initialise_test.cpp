/*
 * Runs the system initialisation on a temporary deployment and compares the tables and the ini
 * file before and after. The fixture seeds two users, a detail record, two rows in 打印数据, a layout
 * row and a current user, so that each step has something to remove or to leave alone. One test
 * expects a full run; the other blocks a step with a trigger and looks at how far the run got.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "admin/initialise.h"
#include "core/ini_file.h"
#include "core/login.h"
#include "support/temp_deployment.h"

using namespace bexil;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so it compares equal to an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Initialise : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& db = dep.db();
        db.execute("insert into company (识别代码, 名称, 密码) values ('888888', '老板', 'x'), ('1001', '张三', null)");
        db.execute("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                   "values ('1001', '标签1-45*109', '2026-01-02', '10:00:00', 3)");
        db.execute("insert into 打印数据 (货号, 打印数量) values ('A1', 1), ('A2', 2)");
        db.execute(
            "insert into rptset (格式, 字段, 左, 上, 字号, 宽度) values ('标签1-45*109', '货号', 10, 20, 9, 800)");
        db.execute("update 公司信息 set cuuser = '888888'");
        core::WriteIni(dep.paths().iniPath(), "系统", "版本", "1");
    }
    int count(const QString& table) { return dep.db().scalar("select count(*) from " + table).toInt(); }
    // Ordered by id, so that two snapshots of an unchanged table compare equal.
    data::Rows rows(const QString& table) { return dep.db().query("select * from " + table + " order by id"); }

    test::TempDeployment dep;
};

TEST_F(Initialise, LeavesOnlyTheAdministratorAndKeepsSettings)
{
    // Snapshots taken before the run, to be compared with what it leaves.
    const auto rptset = rows("rptset").rows;
    const auto info = rows("公司信息").rows;
    const QByteArray ini = fileBytes(dep.paths().iniPath());

    EXPECT_EQ(admin::InitialiseSystem(dep.context()), std::nullopt);
    EXPECT_EQ(rows("公司信息").rows, info);

    EXPECT_EQ(count("detail"), 0);
    EXPECT_EQ(count("打印数据"), 0);
    const auto users = dep.db().query("select 识别代码, 名称, 密码 from company");
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.rows[0][0].toString(), "888888");
    EXPECT_EQ(users.rows[0][1].toString(), "管理员");
    // The administrator logs in with the bootstrap password, and only with it.
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "1234").kind, core::LoginOutcome::Accepted);
    EXPECT_EQ(core::attemptLogin(dep.context(), "888888", "").kind, core::LoginOutcome::WrongPassword);
    EXPECT_EQ(rows("rptset").rows, rptset);
    EXPECT_EQ(fileBytes(dep.paths().iniPath()), ini);
}

TEST_F(Initialise, StopsAtTheFailingStepAndSaysWhich)
{
    // 打印数据 cannot be emptied: the users must stay as they were.
    dep.db().execute("create trigger keep before delete on 打印数据 begin select raise(abort, 'locked'); end");

    const auto message = admin::InitialiseSystem(dep.context());

    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains("清空打印数据")) << message->toStdString();
    // These three counts fix the order of the steps: detail is already empty, 打印数据 keeps both rows
    // because the trigger aborts the delete, and company has not been reached.
    EXPECT_EQ(count("detail"), 0);
    EXPECT_EQ(count("打印数据"), 2);
    EXPECT_EQ(count("company"), 2);
}

}  // namespace
