#include "passwordhash.h"

#include <gtest/gtest.h>

TEST(Password, HashesVerifyOnlyTheirOwnPassword)
{
    const std::string stored = hashPassword("Tr0ub4dor & 3").value();
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(stored.find("Tr0ub4dor"), std::string::npos);
    EXPECT_TRUE(verifyPassword(stored, "Tr0ub4dor & 3"));
    EXPECT_FALSE(verifyPassword(stored, "Tr0ub4dor & 4"));
    EXPECT_FALSE(verifyPassword(stored, ""));
    // Salted: the same password never gives the same text twice.
    EXPECT_NE(hashPassword("Tr0ub4dor & 3").value(), stored);
}

TEST(Password, TheEmptyPasswordMeansNoProtection)
{
    EXPECT_EQ(hashPassword("").value(), "");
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

TEST(Password, StoredCostsOtherThanOursAreRefusedAtOnce)
{
    // A real hash of "secret" with the costs written into it changed: checking it would take
    // hours or all memory, so it matches nothing and is not even tried.
    const std::string ours = hashPassword("secret").value();
    ASSERT_TRUE(verifyPassword(ours, "secret"));
    const auto withCosts = [&](const std::string &costs) {
        const size_t start = ours.find("$m="), end = ours.find('$', start + 1);
        return ours.substr(0, start + 1) + costs + ours.substr(end);
    };
    // Refused without hashing: with the old check the first two would hang this test.
    for (const std::string costs :
         {"m=65536,t=4294967295,p=1", "m=4294967295,t=2,p=1", "m=65536,t=3,p=1"})
        EXPECT_FALSE(verifyPassword(withCosts(costs), "secret")) << costs;
}
