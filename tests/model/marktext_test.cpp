#include "cassigndefinition.h"
#include "cassignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(MarkText, SetTextFollowsTheTypingRules)
{
    struct Case {
        std::string text;
        float before;
        float mark;
        int entered;
    };
    const Case cases[] = {
        {"45", -1.0f, 45.0f, 1},
        {"12345", 0.0f, 12345.0f, 1},
        {"*", 88.0f, 88.0f, 0}, // cleared, the points kept
        {"abc", 5.0f, 0.0f, 1}, // no number: 0, entered
        {"", 5.0f, 0.0f, 1},
        {"7.5x", 0.0f, 7.5f, 1},
        {" 9", 0.0f, 9.0f, 1},
        {"7,5", 0.0f, 7.5f, 1}, // a decimal comma
        {"ééé", 5.0f, 0.0f, 1},
        // A number is a number whatever its length: it never clears the mark it replaces.
        {"28.125", 7.0f, 28.125f, 1},
        {"100.25", 7.0f, 100.25f, 1},
        {"123456", 7.0f, 123456.0f, 1},
        {"28,125", 7.0f, 28.125f, 1},
        {"0.0000001", 7.0f, 0.0000001f, 1},
        {"1" + std::string(60, '0'), 7.0f, std::numeric_limits<float>::max(), 1},
    };
    for (const Case &c : cases) {
        CAssignment mark;
        mark.m_fMark = c.before;
        mark.m_bEntered = 1;
        mark.SetText(c.text);
        EXPECT_EQ(mark.m_fMark, c.mark) << c.text;
        EXPECT_EQ(mark.m_bEntered, c.entered) << c.text;
    }
}

TEST(MarkText, SetTextIgnoresTheUsersLocale)
{
    // A desktop in a comma locale must not turn 7.5 into 7.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale here";
    CAssignment mark;
    mark.SetText("7.5");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(mark.m_fMark, 7.5f);
}

TEST(MarkText, GetTextShowsTheEffectiveMark)
{
    CAssignDefinition definition;
    CAssignment mark(0, true);
    mark.m_fMark = 8.25f;
    EXPECT_EQ(mark.GetText(definition), "8.2"); // 8.25 rounds to even as printf does
    definition.m_fCapGrade = 5.0f;
    EXPECT_EQ(mark.GetText(definition), "5.0");
    mark.m_bEntered = 0;
    EXPECT_EQ(mark.GetText(definition), "*");
}

TEST(MarkText, OnlyNumbersStarsAndLongTextsAreMarkTexts)
{
    struct Case {
        std::string text;
        bool mark;
    };
    const Case cases[] = {
        {"45", true},
        {"7.5", true},
        {"7,5", true},
        {" 9 ", true},
        {"-3", true},
        {".5", true},
        {"5.", true},
        {"*", true},
        {"123456", true},
        {"abc", false},
        {"7x", false},
        {"1e2", false},
        {"0x1A", false},
        {"inf", false},
        {"nan", false},
        {"7.5.1", false},
        {"7,,5", false},
        {"-", false},
        {".", false},
        {"**", false},
        {"ééé", false},
        // Six characters or more: a number is a mark, anything else the same typo as "abc".
        {"28.125", true},
        {"100.25", true},
        {"-12,375", true},
        {" 100.25 ", true},
        {"abcdef", false},
        {"absent", false},
        {"éééééé", false},
        {"28.125x", false},
        {"100.25.1", false},
        {"1" + std::string(60, '0'), false}, // beyond a float
    };
    for (const Case &c : cases)
        EXPECT_EQ(CAssignment::IsMarkText(c.text), c.mark) << c.text;
}
