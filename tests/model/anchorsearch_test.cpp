/*
 * Checks how AnchorSearch::find tells how many bytes to skip on each of two sides until they agree
 * again, or that it finds no such place. Inputs are built from generated text that hardly repeats,
 * so the expected skip is unambiguous. The work allowance goes in by reference, and the second
 * test follows how it is used up.
 */
#include "anchorsearch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Text without repeats, so that each 16 bytes of it are found in one place only.
std::string distinct(size_t size, unsigned seed)
{
    std::string text;
    for (size_t i = 0; text.size() < size; ++i)
        text += std::to_string(seed * 1000003u + i * 7919u) + ',';
    // The loop ends on a whole number and its comma, so the text can overshoot; cutting it makes
    // the sizes in the expected skips exact.
    text.resize(size);
    return text;
}

} // namespace

TEST(AnchorSearch, FindsWhereTheSidesAgreeAgain)
{
    const std::string rest = distinct(300, 1), other = distinct(300, 2);
    // Skipping 1 and 1 meets these zeros on both sides, but then B faces D. Skipping 1 and 22 (C,
    // 20 zeros, D) makes everything after it agree.
    const std::string zeros(20, '\0');
    const struct {
        const char *name;
        std::string a, b;
        std::optional<AnchorSearch::Skip> skip;
    } cases[] = {
        {"inserted", rest, "NEW" + rest, AnchorSearch::Skip{0, 3}},
        {"removed", "OLD!" + rest, rest, AnchorSearch::Skip{4, 0}},
        {"replaced by longer", "x" + rest, "yyy" + rest, AnchorSearch::Skip{1, 3}},
        {"a removed record far along", distinct(5000, 3) + rest, rest, AnchorSearch::Skip{5000, 0}},
        // Twenty bytes agree right away, but not the sixty-four an anchor needs.
        {"agreeing only briefly", "A" + zeros + "B" + rest, "C" + zeros + "D" + zeros + "B" + rest,
         AnchorSearch::Skip{1, 22}},
        {"agreeing to the end", "x" + rest.substr(0, 20), "yy" + rest.substr(0, 20),
         AnchorSearch::Skip{1, 2}},
        {"nothing in common", rest, other, std::nullopt},
        {"too short to hold an anchor", "abc", "abd", std::nullopt},
        {"beyond the window", distinct(AnchorSearch::window + 100, 4) + rest, rest, std::nullopt},
    };
    AnchorSearch search; // one for all, as for the differences of one comparison
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since find lowers it.
        size_t work = 1'000'000;
        const auto skip = search.find(c.a, c.b, work);
        ASSERT_EQ(skip.has_value(), c.skip.has_value());
        if (skip) {
            EXPECT_EQ(skip->a, c.skip->a);
            EXPECT_EQ(skip->b, c.skip->b);
        }
    }
}

TEST(AnchorSearch, StopsWhenTheWorkRunsOut)
{
    const std::string rest = distinct(300, 1);
    const std::string a = distinct(2000, 5) + rest;
    AnchorSearch search;
    size_t work = 1000; // the anchor is 2,000 positions along
    EXPECT_FALSE(search.find(a, rest, work));
    // Exactly 0: an unsigned count taken below that would wrap to a huge allowance.
    EXPECT_EQ(work, 0u);
    work = 3000;
    const auto skip = search.find(a, rest, work);
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->a, 2000u);
    // One unit per position passed: 3000 less 2000 leaves 1000.
    EXPECT_EQ(work, 1000u);
}
