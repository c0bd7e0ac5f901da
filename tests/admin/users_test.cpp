/*
 * Checks saving, deleting and changing the passwords of users against the company table of a
 * temporary deployment. The fixture starts with three rows in id order: 1001 with the hashed
 * password old, then 1002 and O'Neil without one. A test calls an admin function, reads the table
 * back and compares rows by position, so a user added to the three is found at index 3. Stored
 * passwords are hashes and are therefore checked with verifyPassword, not compared as text.
 */
#include <gtest/gtest.h>

#include "admin/users.h"
#include "core/password_hash.h"
#include "support/temp_deployment.h"

using namespace bexil;
using admin::PasswordChangeResult;
using admin::SaveUserResult;

namespace {

struct UserRow {
    QString code, name;
    // Kept as a QVariant, so that a null password can be told from an empty one.
    QVariant password;
};

QList<UserRow> users(data::Database& db)
{
    QList<UserRow> out;
    for (const auto& r : db.query("select 识别代码, 名称, 密码 from company order by id").rows)
        out.append({r[0].toString(), r[1].toString(), r[2]});
    return out;
}

class Users : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The doubled quote is the SQL escape and stores O'Neil; the hash for 1001 is bound as a
        // parameter.
        db().execute("insert into company (识别代码, 名称, 密码) values "
                     "('1001', '张三', ?), ('1002', '李四', null), ('O''Neil', '王五', null)",
                     {core::hashPassword("old")});
    }
    data::Database& db() { return dep.db(); }
    test::TempDeployment dep;
};

TEST_F(Users, SaveNewUserWithoutPasswordHasNone)
{
    EXPECT_EQ(admin::SaveUser(db(), " 2001 ", " 赵六 ", "  "), SaveUserResult::Saved);
    const auto all = users(db());
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[3].code, "2001");
    EXPECT_EQ(all[3].name, "赵六");
    EXPECT_TRUE(all[3].password.isNull());
}

TEST_F(Users, SaveExistingCodeChangesItsRowOnly)
{
    struct Case {
        const char* code;
        const char* password;
        const char* loginWith;
    } cases[] = {
        {"1001", "", "old"},       // empty box keeps the password
        {"1001", " new ", "new"},  // a typed password replaces it, trimmed
        {" 1001 ", "", "old"},     // the code is looked up trimmed, as it is stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.password);
        // Each case gets its own deployment, because the second one changes the password to new
        // and the third expects old again.
        test::TempDeployment fresh;
        fresh.db().execute("insert into company (识别代码, 名称, 密码) values ('1001', '张三', ?)",
                           {core::hashPassword("old")});
        ASSERT_EQ(admin::SaveUser(fresh.db(), c.code, "张三丰", c.password), SaveUserResult::Saved);
        const auto all = users(fresh.db());
        ASSERT_EQ(all.size(), 1);
        EXPECT_EQ(all[0].name, "张三丰");
        EXPECT_TRUE(core::isPasswordHash(all[0].password.toString()));
        EXPECT_TRUE(core::verifyPassword(all[0].password.toString(), c.loginWith));
    }
}

TEST_F(Users, SaveRefusesMissingCodeOrName)
{
    const auto before = users(db()).size();
    // Blank counts as missing: three spaces are no name and two spaces are no code.
    for (const auto& [code, name] : {std::pair{"", "名字"}, {"3001", "   "}, {"  ", "名字"}}) {
        EXPECT_EQ(admin::SaveUser(db(), code, name, "pw"), SaveUserResult::MissingCodeOrName) << code << name;
    }
    EXPECT_EQ(users(db()).size(), before);
}

TEST_F(Users, DeleteRemovesTheGivenCodesOnly)
{
    // An empty list deletes nobody, rather than everybody.
    EXPECT_EQ(admin::DeleteUsers(db(), {}), 0);
    EXPECT_EQ(users(db()).size(), 3);
    // The result counts the rows removed: 9999 matches none, so three codes give 2. The quote in
    // O'Neil must reach the query as data.
    EXPECT_EQ(admin::DeleteUsers(db(), {"1001", "O'Neil", "9999"}), 2);
    const auto all = users(db());
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].code, "1002");
}

TEST_F(Users, ChangePasswordOfTheLoggedInUser)
{
    // 1002 starts with a null password and gets one, trimmed to secret, while the password of 1001
    // must still be old.
    EXPECT_EQ(admin::ChangePassword(db(), "1002", "888888", " secret "), PasswordChangeResult::Changed);
    const auto all = users(db());
    EXPECT_TRUE(core::verifyPassword(all[1].password.toString(), "secret"));
    EXPECT_TRUE(core::verifyPassword(all[0].password.toString(), "old"));
}

TEST_F(Users, ChangePasswordRefusesAnEmptyOne)
{
    // The new password is trimmed before the test for emptiness, so three spaces are refused.
    EXPECT_EQ(admin::ChangePassword(db(), "1001", "888888", "   "), PasswordChangeResult::EmptyPassword);
    EXPECT_TRUE(core::verifyPassword(users(db())[0].password.toString(), "old"));
}

TEST_F(Users, ChangePasswordWithoutARow)
{
    // The administrator let in by the bootstrap rule gets the row the login will check from now on.
    EXPECT_EQ(admin::ChangePassword(db(), "888888", "888888", "adminpw"), PasswordChangeResult::Changed);
    auto all = users(db());
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[3].code, "888888");
    // The call passes no name, so the new row gets this one by itself.
    EXPECT_EQ(all[3].name, "管理员");
    EXPECT_TRUE(core::verifyPassword(all[3].password.toString(), "adminpw"));

    // Anyone else whose row is gone gets no new one.
    EXPECT_EQ(admin::ChangePassword(db(), "7777", "888888", "pw"), PasswordChangeResult::NoUserRow);
    EXPECT_EQ(users(db()).size(), 4);
}

}  // namespace
