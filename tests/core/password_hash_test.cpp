/*
 * Checks salted hashing, password verification and random secrets. One verify call serves both
 * kinds of stored value, hashes and clear text.
 */
#include <gtest/gtest.h>

#include "core/password_hash.h"

using namespace bexil::core;

TEST(PasswordHash, HashesVerifyAndClearTextStillMatches)
{
    const QString h = hashPassword(QString::fromUtf8("密码 1"));
    EXPECT_TRUE(isPasswordHash(h));
    EXPECT_NE(h, hashPassword(QString::fromUtf8("密码 1"))) << "salted";
    EXPECT_TRUE(verifyPassword(h, QString::fromUtf8("密码 1")));
    EXPECT_FALSE(verifyPassword(h, "x"));

    EXPECT_FALSE(isPasswordHash("1234"));
    EXPECT_TRUE(verifyPassword("1234", "1234"));
    // Clear text has to match as a whole: neither a longer entry that begins with it nor an empty
    // one passes.
    EXPECT_FALSE(verifyPassword("1234", "12345"));
    EXPECT_FALSE(verifyPassword("1234", ""));
}

TEST(PasswordHash, RandomSecretsHaveTheirLength)
{
    const QString a = randomSecret(17), b = randomSecret(17);
    EXPECT_EQ(a.size(), 17);
    EXPECT_NE(a, b);
}
