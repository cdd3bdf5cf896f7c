/*
 * Tests how new gradebooks are built, blank or from the wizard's answers, and how one term's
 * categories are copied to the other terms. Index 0 is the year overview among the terms and the
 * Overview among a term's categories, so real terms and categories start at 1. The copy tests
 * build a class whose term 1 is the source, give term 2 varying categories and leave term 3 empty.
 * Gradebooks are also written and read back, to compare whole files before and after a copy or an
 * undo.
 */
#include "gradebookformat.h"
#include "newgradebook.h"
#include "undohistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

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

// Three terms give four entries, because the year overview comes first and is not counted in the
// answer. The term word is followed by a number starting at 1, and each entry, the year overview
// included, has weight 100 and a single Overview category.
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

    // Zero terms is a valid answer and leaves the year overview alone.
    answers.terms = 0;
    EXPECT_EQ(makeWizardGradebook(answers).cls.GetTermCount(), 1);
}

TEST(NewGradebook, WizardGivesEveryTermItsCategories)
{
    WizardAnswers answers{.terms = 3,
                          .categories = {{"Homework", 20}, {"Class Work", 30}, {"Tests", 50}}};
    const Gradebook g = makeWizardGradebook(answers);
    ASSERT_EQ(g.cls.GetTermCount(), 4);
    EXPECT_EQ(g.cls.m_arrTerms[0].m_arrGroups.size(), 1u); // the year overview has none
    for (int t = 1; t < 4; ++t) {
        const auto &groups = g.cls.m_arrTerms[t].m_arrGroups;
        ASSERT_EQ(groups.size(), 4u) << t;
        EXPECT_EQ(groups[0].m_strName, "Overview");
        // The wizard's category c is found at c + 1, behind the term's Overview, so Tests, the
        // third answer, is at index 3.
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(groups[c + 1].m_strName, answers.categories[c].name);
            EXPECT_EQ(groups[c + 1].m_nWeight, answers.categories[c].weight);
        }
    }
    // The file the gradebook becomes reads back whole.
    Gradebook read;
    std::string error;
    ASSERT_TRUE(readGradebook(writeGradebook(g), FileFormat::Current, read, error)) << error;
    EXPECT_EQ(read.cls.m_arrTerms[2].m_arrGroups[3].m_strName, "Tests");
}

namespace
{

// A class of three students and three terms; term 1 holds the categories to copy.
CClass copyClass()
{
    // The wizard is given no categories, so terms 2 and 3 start with their Overview only and can
    // serve as empty targets.
    CClass cls = makeWizardGradebook({.terms = 3, .categories = {}}).cls;
    for (const char *id : {"1", "2", "3"})
        cls.AddStudent(id, "Student");
    // AddGroup appends to the current term, so back() is the category just added. The current term
    // must be 1 here, or the names and weights would go to the wrong entry.
    cls.m_nCurrentTerm = 1;
    const std::pair<const char *, int> source[] = {{"Homework", 20}, {"Oral", 30}, {"Tests", 50}};
    for (const auto &[name, weight] : source) {
        cls.AddGroup();
        cls.m_arrTerms[1].m_arrGroups.back().m_strName = name;
        cls.m_arrTerms[1].m_arrGroups.back().m_nWeight = weight;
    }
    // Index 2 is Oral, after the Overview and Homework. Its notes let the test see that a copy
    // brings more than name and weight.
    cls.m_arrTerms[1].m_arrGroups[2].m_strNotes = "Talks and answers";
    cls.m_nCurrentTerm = 0;
    return cls;
}

// Gives term `term` categories named and weighted as `categories`, the first with one
// assignment in which every student has a mark.
void giveCategories(CClass &cls, int term, const std::vector<std::pair<std::string, int>> &list,
                    bool marks)
{
    cls.m_nCurrentTerm = term;
    for (const auto &[name, weight] : list) {
        cls.AddGroup();
        cls.m_arrTerms[term].m_arrGroups.back().m_strName = name;
        cls.m_arrTerms[term].m_arrGroups.back().m_nWeight = weight;
    }
    // The assignment goes into category 1, the first of the list, so a list passed with marks must
    // not be empty. Student s gets 70 + s, which makes a mark that ended up with another student
    // show as a different number.
    if (marks) {
        cls.AddAssignment("0", "Essay", 1);
        for (int s = 0; s < cls.GetStudentCount(); ++s)
            cls.GetStudent(s).GetAssignment(0, 1, term)->m_fMark = 70.0f + s;
    }
    cls.m_nCurrentTerm = 0;
}

// Starts at 1 to leave out the Overview, so the result can be compared directly with the lists in
// the cases.
std::vector<std::pair<std::string, int>> categoriesOf(const CClass &cls, int term)
{
    std::vector<std::pair<std::string, int>> list;
    for (size_t g = 1; g < cls.m_arrTerms[term].m_arrGroups.size(); ++g)
        list.emplace_back(cls.m_arrTerms[term].m_arrGroups[g].m_strName,
                          cls.m_arrTerms[term].m_arrGroups[g].m_nWeight);
    return list;
}

} // namespace

TEST(CopyCategories, ToOtherTerms)
{
    using List = std::vector<std::pair<std::string, int>>;
    struct Case {
        const char *name;
        List target;   // term 2's categories before
        bool marks;    // whether term 2's first category holds marks
        List expected; // term 2's categories after
        // Counts for term 2 alone. The three categories that term 3 receives in each case are
        // added in the check below.
        int added, updated;
    };
    const List source = {{"Homework", 20}, {"Oral", 30}, {"Tests", 50}};
    // Categories the target already has keep their places, and new ones follow in the source's
    // order. In "same names", Tests goes from 100 to 50 and counts as updated, Homework already
    // has 20 and is not counted, and Oral is added, giving 1 and 1. With two Orals, both already
    // at 30, nothing is updated and no third one is added.
    const Case cases[] = {
        {"target empty", {}, false, source, 3, 0},
        {"same names",
         {{"Tests", 100}, {"Homework", 20}},
         false,
         {{"Tests", 50}, {"Homework", 20}, {"Oral", 30}},
         1,
         1},
        {"other names stay",
         {{"Projects", 40}},
         false,
         {{"Projects", 40}, {"Homework", 20}, {"Oral", 30}, {"Tests", 50}},
         3,
         0},
        {"with marks",
         {{"Projects", 40}, {"Oral", 10}},
         true,
         {{"Projects", 40}, {"Oral", 30}, {"Homework", 20}, {"Tests", 50}},
         2,
         1},
        {"twice the same name",
         {{"Oral", 30}, {"Oral", 30}},
         false,
         {{"Oral", 30}, {"Oral", 30}, {"Homework", 20}, {"Tests", 50}},
         2,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CClass cls = copyClass();
        // Only term 1 has categories at this point, and the term asked from does not count itself.
        EXPECT_FALSE(otherTermsHaveCategories(cls, 1));
        giveCategories(cls, 2, c.target, c.marks);
        EXPECT_EQ(otherTermsHaveCategories(cls, 1), !c.target.empty());
        cls.m_nCurrentTerm = 2; // whatever the window shows stays shown
        const CategoryCopy copy = copyCategoriesToOtherTerms(cls, 1);
        EXPECT_EQ(cls.m_nCurrentTerm, 2);
        EXPECT_EQ(categoriesOf(cls, 2), c.expected);
        EXPECT_EQ(categoriesOf(cls, 3), source); // term 3 had none
        EXPECT_EQ(categoriesOf(cls, 1), source); // the source is as it was
        EXPECT_EQ(cls.m_arrTerms[0].m_arrGroups.size(), 1u);
        // Term 3 was empty and takes all three categories, so "with marks" gives 2 + 3 = 5 added
        // in total.
        EXPECT_EQ(copy.added, c.added + 3);
        EXPECT_EQ(copy.updated, c.updated);
        // Every student has one entry per category, and marks stay where they were.
        for (int s = 0; s < cls.GetStudentCount(); ++s) {
            ASSERT_EQ(cls.GetStudent(s).m_arrTerms[2].m_arrGroups.size(), c.expected.size() + 1);
            if (c.marks) {
                ASSERT_EQ(cls.m_arrTerms[2].m_arrGroups[1].m_arrAssignments.size(), 1u);
                EXPECT_EQ(cls.GetStudent(s).GetAssignment(0, 1, 2)->m_fMark, 70.0f + s);
            }
        }
        // Added categories bring their notes.
        const auto &groups = cls.m_arrTerms[3].m_arrGroups;
        EXPECT_EQ(groups[2].m_strNotes, "Talks and answers");
    }
}

// The copy changes Oral from 10 to 30 and adds Homework and Tests to term 2, so the undo has to
// take back an update as well as additions. The comparison is made on the written text, which also
// covers the students' entries.
TEST(CopyCategories, UndoRestoresTheRecordsExactly)
{
    CClass cls = copyClass();
    giveCategories(cls, 2, {{"Oral", 10}, {"Projects", 40}}, true);
    const std::string before = writeGradebook(cls, "", 0);
    copyCategoriesToOtherTerms(cls, 1);
    const std::string after = writeGradebook(cls, "", 0);
    // If the copy changed nothing, the undo checks below would prove nothing.
    ASSERT_NE(before, after);

    UndoHistory history;
    ASSERT_TRUE(history.record("Copy Categories to Other Terms", {1, 0}, before, after));
    // The history is handed the present text and gives back the earlier one.
    const std::optional<std::string> undone = history.undone(after);
    ASSERT_TRUE(undone);
    EXPECT_EQ(*undone, before);
    Gradebook restored;
    std::string error;
    ASSERT_TRUE(readGradebook(*undone, FileFormat::Current, restored, error)) << error;
    EXPECT_EQ(writeGradebook(restored.cls, "", 0), before);
    EXPECT_EQ(categoriesOf(restored.cls, 2),
              (std::vector<std::pair<std::string, int>>{{"Oral", 10}, {"Projects", 40}}));
    // Student 1 was given 70 + 1 in the assignment of Oral, the first category of term 2.
    EXPECT_EQ(restored.cls.GetStudent(1).GetAssignment(0, 1, 2)->m_fMark, 71.0f);
}

TEST(CopyCategories, NothingHappensFromTheYearOverviewOrATermWithoutCategories)
{
    CClass cls = copyClass();
    const std::string before = writeGradebook(cls, "", 0);
    // The three sources are the year overview, a term with only its Overview, and an index beyond
    // the last term, 3. Each must leave the class unchanged rather than fail.
    for (int from : {0, 2, 7}) {
        const CategoryCopy copy = copyCategoriesToOtherTerms(cls, from);
        EXPECT_EQ(copy.added + copy.updated, 0) << from;
    }
    EXPECT_EQ(writeGradebook(cls, "", 0), before);
}
