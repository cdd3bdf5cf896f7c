#include "passwordhash.h"

#include <gtest/gtest.h>

TEST(Password, HashesVerifyOnlyTheirOwnPassword)
{
    const std::string stored = hashPassword("Tr0ub4dor & 3");
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(stored.find("Tr0ub4dor"), std::string::npos);
    EXPECT_TRUE(verifyPassword(stored, "Tr0ub4dor & 3"));
    EXPECT_FALSE(verifyPassword(stored, "Tr0ub4dor & 4"));
    EXPECT_FALSE(verifyPassword(stored, ""));
    // Salted: the same password never gives the same text twice.
    EXPECT_NE(hashPassword("Tr0ub4dor & 3"), stored);
}

TEST(Password, TheEmptyPasswordMeansNoProtection)
{
    EXPECT_EQ(hashPassword(""), "");
}

TEST(Password, StoredTextsThatAreNoHashMatchNothing)
{
    const std::string foreign[] = {"", "secret", std::string(250, 'x'), "$argon2id$v=19$garbage",
                                   std::string("$argon2id\0abc", 13)};
    for (const std::string &stored : foreign) {
        EXPECT_FALSE(verifyPassword(stored, "secret"));
        EXPECT_FALSE(verifyPassword(stored, stored));
    }
}
