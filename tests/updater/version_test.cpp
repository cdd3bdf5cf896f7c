/*
 * Checks how version texts are parsed and ordered, including texts that must be refused.
 */
#include "version.h"

#include <gtest/gtest.h>

TEST(Version, ComparesMajorAndMinorAsNumbers)
{
    struct Case {
        const char *server, *installed;
        bool newer;
    };
    // Minor parts compare as whole numbers: 10 beats 9, and 05 equals 5. Each text must parse,
    // because the loop dereferences the result unchecked.
    const Case cases[] = {{"1.10", "1.9", true}, {"2.0", "1.9", true},   {"1.9", "2.0", false},
                          {"1.5", "1.5", false}, {"1.05", "1.5", false}, {"1.6", "1.05", true},
                          {"2.1", "1.9", true},  {"1.9", "1.10", false}};
    for (const Case &c : cases)
        EXPECT_EQ(Version::parse(c.server)->isNewerThan(*Version::parse(c.installed)), c.newer)
            << c.server << " vs " << c.installed;
}

TEST(Version, TextsThatAreNoVersion)
{
    for (const char *text : {"", "2", "a.b", "1.x", ".5", "1.", "1.2.3", "-1.0", "1. 5"})
        EXPECT_FALSE(Version::parse(text).has_value()) << text;
    EXPECT_EQ(Version::parse(" 3.14 ")->minor, 14);
}
