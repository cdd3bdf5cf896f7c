#include "newgradebook.h"

#include <gtest/gtest.h>

TEST(NewGradebook, BlankHasTheYearOverviewOnly)
{
    Gradebook g = makeBlankGradebook();
    EXPECT_EQ(g.cls.m_strClassName, "New Class");
    EXPECT_EQ(g.cls.m_strCourseID, "0");
    EXPECT_EQ(g.cls.m_strTeacher, "Your Name");
    ASSERT_EQ(g.cls.GetTermCount(), 1);
    EXPECT_EQ(g.cls.m_arrTerms[0].m_strName, "Year Overview");
    EXPECT_EQ(g.cls.m_arrTerms[0].m_arrGroups[0].m_strName, "Overview");
    EXPECT_EQ(g.version, 6);
    EXPECT_TRUE(g.password.empty());
}

TEST(NewGradebook, WizardNamesItsTermsWithTheTermWord)
{
    WizardAnswers answers{.courseName = "Chemistry",
                          .credits = 3,
                          .teacherName = "Mr. Li",
                          .termWord = "Quarter",
                          .terms = 3};
    Gradebook g = makeWizardGradebook(answers);
    const CClass &cls = g.cls;
    EXPECT_EQ(cls.m_strClassName, "Chemistry");
    EXPECT_EQ(cls.m_strCourseID, "0");
    EXPECT_EQ(cls.m_strTeacher, "Mr. Li");
    EXPECT_EQ(cls.m_nCredits, 3);
    EXPECT_EQ(cls.m_nCurrentTerm, 0);
    const char *names[] = {"Year Overview", "Quarter 1", "Quarter 2", "Quarter 3"};
    ASSERT_EQ(cls.GetTermCount(), 4);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(cls.m_arrTerms[t].m_strName, names[t]);
        EXPECT_EQ(cls.m_arrTerms[t].m_nWeight, 100);
        ASSERT_EQ(cls.m_arrTerms[t].m_arrGroups.size(), 1u);
        EXPECT_EQ(cls.m_arrTerms[t].m_arrGroups[0].m_strName, "Overview");
        EXPECT_EQ(cls.m_arrTerms[t].m_arrGroups[0].m_nWeight, 100);
    }

    answers.terms = 0;
    EXPECT_EQ(makeWizardGradebook(answers).cls.GetTermCount(), 1);
}
