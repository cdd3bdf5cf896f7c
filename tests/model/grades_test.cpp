#include "cclass.h"
#include "letterscale.h"
#include "newgradebook.h"
#include "samplegradebook.h"
#include "studentaverages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

struct Assignment {
    float maxPoints = 100;
    int weight = 100;
    float cap = 0;
    float minimum = 0;
};

// A class with the year overview and `terms` terms; each term gets the categories given, each
// category the assignments given; one student "S1 Ann Ng" with every mark not entered.
class Gradebook1 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cls = makeWizardGradebook({.terms = 2}).cls;
        cls.AddStudent("S1", "Ann").m_strLastName = "Ng";
    }

    // Adds a category with weight `weight` to term `term`; gives its position.
    int addCategory(int term, int weight, const std::vector<Assignment> &assignments)
    {
        const int saved = cls.m_nCurrentTerm;
        cls.m_nCurrentTerm = term;
        cls.AddGroup();
        const int g = cls.GetGroupCount() - 1;
        cls.GetGroupDefinition(g)->m_nWeight = weight;
        for (const Assignment &a : assignments) {
            CAssignDefinition &d = cls.AddAssignment("0", "A", g);
            d.m_fMaxPoints = a.maxPoints;
            d.m_nWeight = a.weight;
            d.m_fCapGrade = a.cap;
            d.m_fMinGrade = a.minimum;
        }
        cls.m_nCurrentTerm = saved;
        return g;
    }

    void mark(int term, int group, int assignment, const char *text, int student = 0)
    {
        cls.GetStudent(student).GetAssignment(assignment, group, term)->SetText(text);
    }

    std::string cell(int column, int term, short group, bool numbersOnly = true,
                     bool percent = false, int student = 0)
    {
        cls.m_nCurrentTerm = term;
        std::string text =
            cls.GetStudent(student).GetCellText(column, cls, group, numbersOnly, percent, scale);
        cls.m_nCurrentTerm = 0;
        return text;
    }

    CClass cls;
    LetterScale scale;
};

} // namespace

TEST_F(Gradebook1, TheWeightedCategoryAverage)
{
    const int g = addCategory(1, 100, {{10, 100}, {50, 50}});
    mark(1, g, 0, "8");
    mark(1, g, 1, "45");
    EXPECT_EQ(cell(3, 1, g), "83.3"); // (80 x 100 + 90 x 50) / 150
    EXPECT_EQ(cell(4, 1, g), "8.0");
    EXPECT_EQ(cell(5, 1, g, true, true), "90.0");
    EXPECT_EQ(cell(0, 1, g), "S1");
    EXPECT_EQ(cell(1, 1, g), "Ann");
    EXPECT_EQ(cell(2, 1, g), "Ng");
}

TEST_F(Gradebook1, EffectiveMarksApplyCapAndMinimum)
{
    struct Case {
        const char *typed;
        float cap, minimum;
        bool entered;
        float expected;
    };
    const Case cases[] = {
        {"12", 10, 0, true, 10}, // capped
        {"-3", 0, 0, true, 0},   // raised to the minimum
        {"12", 0, 0, true, 12},  // a cap of 0 is no cap
        {"12", -5, 0, true, 12}, // nor is a negative one
        {"4", 10, 5, true, 5},
        {"99", 10, 0, false, -1}, // not entered: missing whatever its points
        {"3", 10, 5, false, -1},
    };
    for (const Case &c : cases) {
        CAssignDefinition d;
        d.m_fCapGrade = c.cap;
        d.m_fMinGrade = c.minimum;
        CAssignment m;
        m.SetText(c.typed);
        m.m_bEntered = c.entered;
        EXPECT_EQ(m.GetMark(d), c.expected) << c.typed << " cap " << c.cap;
    }
}

TEST_F(Gradebook1, CategoriesWithNothingToAverageShowAStar)
{
    const int zeroWeight = addCategory(1, 100, {{10, 0}, {10, 100}});
    mark(1, zeroWeight, 0, "7"); // the only marked assignment weighs nothing
    EXPECT_EQ(cell(3, 1, zeroWeight), "*");
    const int empty = addCategory(1, 100, {{10}});
    EXPECT_EQ(cell(3, 1, empty), "*");
    const int none = addCategory(1, 100, {});
    EXPECT_EQ(cell(3, 1, none), "*");
}

TEST_F(Gradebook1, TermAndYearAveragesWeighTheirParts)
{
    const int homework = addCategory(1, 30, {{10}});
    const int tests = addCategory(1, 70, {{100}});
    const int skipped = addCategory(1, 0, {{10}});
    const int unmarked = addCategory(1, 50, {{10}});
    mark(1, homework, 0, "10");
    mark(1, tests, 0, "70");
    mark(1, skipped, 0, "0");
    (void)unmarked;
    // (100 x 30 + 70 x 70 + 0 x 0) / 100; the unmarked category is missing.
    EXPECT_EQ(cell(3, 1, 0), "79.0");
    EXPECT_EQ(cell(4, 1, 0), "100.0");
    EXPECT_EQ(cell(5, 1, 0), "70.0");
    EXPECT_EQ(cell(7, 1, 0), "*");

    const int quiz = addCategory(2, 100, {{20}});
    mark(2, quiz, 0, "10");
    cls.m_arrTerms[1].m_nWeight = 300;
    cls.m_arrTerms[2].m_nWeight = 100;
    EXPECT_EQ(cell(3, 0, 0), "71.8"); // (79 x 300 + 50 x 100) / 400 = 71.75
    EXPECT_EQ(cell(4, 0, 0), "79.0");
    EXPECT_EQ(cell(5, 0, 0), "50.0");
    EXPECT_EQ(cls.m_nCurrentTerm, 0);
}

TEST_F(Gradebook1, OverviewsWithNothingBelowThemShowAStar)
{
    EXPECT_EQ(cell(3, 1, 0), "*"); // a term with only its overview category
    CClass yearOnly = makeBlankGradebook().cls;
    yearOnly.AddStudent("1", "Bo");
    EXPECT_EQ(yearOnly.GetStudent(0).GetCellText(3, yearOnly, 0, true, false, scale), "*");
}

TEST_F(Gradebook1, LettersFollowTheScale)
{
    struct Case {
        float value;
        const char *letter;
    };
    const Case cases[] = {{95.0f, "A"},   {94.9f, "A-"}, {49.9f, "F"},   {50.0f, "D-"},
                          {89.96f, "B+"}, {99.99f, "A"}, {100.0f, "A+"}, {-5.0f, "F"}};
    for (const Case &c : cases)
        EXPECT_EQ(scale.LetterFor(c.value).value_or("none"), c.letter) << c.value;
    EXPECT_FALSE(scale.LetterFor(999.0f).has_value());
    EXPECT_FALSE(scale.LetterFor(1000.0f).has_value());

    LetterScale strict;
    strict[0] = 60; // F below 60
    EXPECT_EQ(*strict.LetterFor(55.0f), "F");
}

TEST_F(Gradebook1, CellTextsBecomeLettersUnlessNumbersOnly)
{
    const int g = addCategory(1, 100, {{100}, {100}, {10}});
    // 89.96 shows 90.0 as a number but is still below the B+ threshold.
    mark(1, g, 0, "89.96");
    EXPECT_EQ(cell(3, 1, g, true), "90.0");
    EXPECT_EQ(cell(3, 1, g, false), "B+");
    EXPECT_EQ(cell(4, 1, 0, false), "B+"); // the category's column at the term overview
    EXPECT_EQ(cell(3, 0, 0, false), "B+"); // the year
    // Marks stay points unless shown as percentages.
    EXPECT_EQ(cell(4, 1, g, false, false), "90.0");
    EXPECT_EQ(cell(4, 1, g, false, true), "B+");
    EXPECT_EQ(cell(5, 1, g, false, true), "*");
    mark(1, g, 2, "100"); // 1000 %: above every letter, keeps its number
    EXPECT_EQ(cell(6, 1, g, false, true), "1000.0");
    EXPECT_EQ(cell(6, 1, g, false, false), "100.0");
}

TEST_F(Gradebook1, MissingMarkRecordsShowError)
{
    const int g = addCategory(1, 100, {{10}, {10}});
    cls.GetStudent(0).GetGroup(g, 1)->m_arrAssignments.pop_back(); // a damaged file's student
    mark(1, g, 0, "5");
    EXPECT_EQ(cell(5, 1, g), "ERROR");
    EXPECT_EQ(cell(3, 1, g), "50.0");
    EXPECT_EQ(cell(9, 1, g), "ERROR");
}

TEST_F(Gradebook1, AssignmentsWorthZeroPointsCountAsMissing)
{
    const int g = addCategory(1, 100, {{0}, {10}});
    mark(1, g, 0, "5");
    EXPECT_EQ(cell(3, 1, g), "*");
    EXPECT_EQ(cell(4, 1, g, true, true), "*");
    EXPECT_EQ(cell(4, 1, g, true, false), "5.0"); // the points themselves still show
    mark(1, g, 1, "8");
    EXPECT_EQ(cell(3, 1, g), "80.0");
    cls.m_nCurrentTerm = 1;
    cls.ComputeStatistics(2, g, 0);
    EXPECT_EQ(cls.GetStatAverageText(), "*");
}

TEST_F(Gradebook1, StatisticsOverTheClass)
{
    const int g = addCategory(1, 100, {{10}, {20}});
    cls.AddStudent("S2", "Bob");
    cls.AddStudent("S3", "Cy");
    cls.m_nCurrentTerm = 1;
    auto stats = [&](short level, int index, int assignment) {
        cls.ComputeStatistics(level, index, assignment);
        return cls.GetStatMinText() + " " + cls.GetStatMaxText() + " " + cls.GetStatAverageText();
    };

    EXPECT_EQ(stats(2, g, 0), "* * *"); // no marks at all
    mark(1, g, 0, "0", 0);
    mark(1, g, 0, "0", 1);
    EXPECT_EQ(stats(2, g, 0), "* * *"); // all zero
    EXPECT_EQ(cls.m_fStatMedian, -1.0f);

    mark(1, g, 0, "8.5", 2);
    EXPECT_EQ(stats(2, g, 0), "0.0% 85.0% 28.3%");
    EXPECT_EQ(cls.m_fStatMode, 0.0f);

    mark(1, g, 1, "17", 2);
    EXPECT_EQ(stats(2, g, 1), "85.0% 85.0% 85.0%"); // one student's 17 of 20
    // The Average column (index -1) and the category's column of the term overview.
    EXPECT_EQ(stats(0, -1, 0), "0.0% 85.0% 28.3%");
    EXPECT_EQ(stats(1, g - 1, 0), "0.0% 85.0% 28.3%");
    // Before any run the average text is a star.
    CClass fresh;
    EXPECT_EQ(fresh.GetStatAverageText(), "*");
}

TEST_F(Gradebook1, StatisticsCountErrorAsZero)
{
    const int g = addCategory(1, 100, {{10}});
    cls.AddStudent("S2", "Bob");
    mark(1, g, 0, "5", 1);
    cls.GetStudent(0).GetGroup(g, 1)->m_arrAssignments.clear();
    cls.m_nCurrentTerm = 1;
    cls.ComputeStatistics(2, g, 0);
    EXPECT_EQ(cls.GetStatMinText(), "0.0%");
    EXPECT_EQ(cls.GetStatAverageText(), "25.0%");
}

TEST_F(Gradebook1, DropLowestAndHighest)
{
    struct Case {
        std::vector<const char *> marks;
        bool highest;
        std::vector<int> entered;
        std::vector<Assignment> assignments = {}; // all of 100 points when empty
    };
    const Case cases[] = {
        {{"70", "*", "55", "55"}, false, {1, 0, 0, 1}}, // the first of two lowest
        {{"70", "*", "55", "70"}, true, {0, 0, 1, 1}},  // the first of two highest
        {{"0", "0"}, true, {0, 1}},                     // all equal: the first
        // Marks compare as shares of their maximum: 10 of 10 is 100 %, 20 of 50 is 40 %.
        {{"10", "20"}, false, {1, 0}, {{10}, {50}}},
        {{"10", "20"}, true, {0, 1}, {{10}, {50}}},
        {{"9", "40", "8"}, false, {1, 0, 1}, {{10}, {50}, {10}}}, // 90 %, 80 %, 80 %
        // After cap and minimum: 12 capped at 8 of 10 is 80 %; 1 raised to 45 of 50 is 90 %.
        {{"12", "1"}, false, {0, 1}, {{10, 100, 8}, {50, 100, 0, 45}}},
        {{"12", "1"}, true, {1, 0}, {{10, 100, 8}, {50, 100, 0, 45}}},
        // Without maximum points the points themselves compare, as before.
        {{"3", "5"}, false, {0, 1}, {{0}, {0}}},
        {{"3", "5"}, true, {1, 0}, {{0}, {0}}},
        {{"*", "*"}, false, {0, 0}},
        {{"*", "40"}, false, {0, 0}}, // last: its points are looked at below
    };
    for (const Case &c : cases) {
        SetUp();
        const std::vector<Assignment> assignments =
            c.assignments.empty() ? std::vector<Assignment>(c.marks.size(), Assignment{100})
                                  : c.assignments;
        const int g = addCategory(1, 100, assignments);
        for (size_t a = 0; a < c.marks.size(); ++a)
            mark(1, g, static_cast<int>(a), c.marks[a]);
        cls.m_nCurrentTerm = 1;
        CStudent &student = cls.GetStudent(0);
        c.highest ? student.DropHighest(g, cls) : student.DropLowest(g, cls);
        for (size_t a = 0; a < c.marks.size(); ++a)
            EXPECT_EQ(student.GetAssignment(static_cast<int>(a), g, 1)->m_bEntered, c.entered[a])
                << (c.highest ? "highest " : "lowest ") << a;
    }
    // A dropped mark keeps its points; a category without assignments is left alone.
    EXPECT_EQ(cls.GetStudent(0).GetAssignment(1, 1, 1)->m_fMark, 40.0f);
    const int empty = addCategory(1, 100, {});
    cls.GetStudent(0).DropLowest(empty, cls);
}

TEST(Statistics, StoredValuesThatAreNoNumbersCountAsMissing)
{
    // A damaged file may hold NaN or infinity as a mark or a maximum.
    CClass cls;
    cls.AddTerm();
    cls.InsertTerm(1);
    cls.m_nCurrentTerm = 1;
    cls.AddGroup();
    cls.AddAssignment("0", "A", 1).m_fMaxPoints = 10;
    cls.AddAssignment("0", "B", 1).m_fMaxPoints = std::numeric_limits<float>::quiet_NaN();
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 8.0f};
    for (float mark : odd) {
        CAssignment &a = *cls.AddStudent("S", "S").GetAssignment(0, 1, 1);
        a.m_fMark = mark;
        a.m_bEntered = 1;
    }
    const LetterScale scale;
    EXPECT_EQ(cls.GetStudent(0).GetCellText(4, cls, 1, true, false, scale), "*");
    EXPECT_EQ(cls.GetStudent(1).GetCellText(4, cls, 1, true, true, scale), "*");
    EXPECT_EQ(cls.GetStudent(2).GetCellText(3, cls, 1, true, false, scale), "80.0");
    cls.ComputeStatistics(2, 1, 0);
    EXPECT_EQ(cls.GetStatMinText(), "80.0%");
    EXPECT_EQ(cls.GetStatMaxText(), "80.0%");
    EXPECT_EQ(cls.GetStatAverageText(), "80.0%");
    // A maximum that is no number: its marks count as missing, never "nan%".
    cls.GetStudent(2).GetAssignment(1, 1, 1)->SetText("5");
    cls.ComputeStatistics(2, 1, 1);
    EXPECT_EQ(cls.GetStatAverageText(), "*");
}

// Computed once and reused upwards, every average equals the one computed on its own, bit for
// bit: over generated classes with unentered marks, capped marks and a category of a term
// whose weight is zero.
TEST(StudentAverages, EqualEveryAverageComputedOnItsOwn)
{
    for (uint32_t seed : {1u, 7u, 42u}) {
        Gradebook gradebook =
            makeSampleGradebook({.students = 40, .terms = 3, .categories = 4, .seed = seed});
        CClass &cls = gradebook.cls;
        cls.m_arrTerms[2].m_arrGroups[1].m_nWeight = 0;
        StudentAverages averages(cls);
        for (const CStudent &student : cls.m_arrStudents) {
            averages.compute(student);
            EXPECT_EQ(averages.year(), student.GetYearAverage(cls));
            for (int t = 1; t < cls.GetTermCount(); ++t) {
                EXPECT_EQ(averages.term(t), student.GetTermAverage(cls, t));
                const CTermDefinition &term = cls.m_arrTerms[static_cast<size_t>(t)];
                for (size_t g = 1; g < term.m_arrGroups.size(); ++g)
                    EXPECT_EQ(
                        averages.category(t, static_cast<int>(g)),
                        student.GetGroup(static_cast<int>(g), t)->GetAverage(term.m_arrGroups[g]));
            }
        }
    }
}
