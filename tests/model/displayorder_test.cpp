/*
 * Checks the order in which the students of a class are shown, for modes 0 to 8, in two ways.
 * Small classes have their expected order written out; then 3000 random classes are sorted both by
 * displayOrder and by InsertionOrder, a slow and simple sort that serves as the reference, and the
 * two must agree in each mode. An order is a list of student numbers by row, which
 * applyDisplayOrder turns into a row number kept with each student.
 */
#include "cclass.h"
#include "charactercollator.h"
#include "displayorder.h"
#include "newgradebook.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// The insertion sort the display order has always been defined by, transcribed literally:
// quadratic, and the reference the fast order must agree with.
class InsertionOrder
{
public:
    InsertionOrder(const CClass &cls, int mode, const CharacterCollator &collator)
        : m_cls(cls), m_mode(mode), m_collator(collator)
    {
    }

    std::vector<unsigned> order() const
    {
        const unsigned n = static_cast<unsigned>(m_cls.m_arrStudents.size());
        std::vector<unsigned> order;
        if (n == 0)
            return order;
        if (m_mode == 0) {
            for (unsigned i = 0; i < n; ++i)
                order.push_back(i);
            return order;
        }
        order.push_back(0);
        // Puts student i before the first one it beats, or at the end. For b, c, a in mode 1 the
        // list grows from 0 to 0 1 to 2 0 1. The sequence of comparisons matters, as goesFirst is
        // not a proper ordering for equal names.
        for (unsigned i = 1; i < n; ++i) {
            auto place = order.end();
            for (auto j = order.begin(); j != order.end(); ++j)
                if (goesFirst(i, *j)) {
                    place = j;
                    break;
                }
            order.insert(place, i);
        }
        return order;
    }

private:
    // Modes 1 and 2 sort by first name, 3 and 4 by last name, 5 and 6 by ID; odd modes ascend and
    // even ones descend. Grade modes, 7 and above, do not come here.
    const std::string &text(unsigned s) const
    {
        const CStudent &student = m_cls.m_arrStudents[s];
        return m_mode <= 2   ? student.m_strFirstName
               : m_mode <= 4 ? student.m_strLastName
                             : student.m_strID;
    }

    int key(unsigned s) const
    {
        const CStudent &student = m_cls.m_arrStudents[s];
        float average = m_cls.m_nCurrentTerm == 0 ? student.GetYearAverage(m_cls)
                                                  : student.GetTermAverage(m_cls);
        return static_cast<int>(average); // truncated toward zero
    }

    bool goesFirst(unsigned i, unsigned j) const
    {
        // Strict comparisons, so a student does not pass one with an equal key and class order is
        // kept.
        if (m_mode >= 7)
            return m_mode == 7 ? key(j) > key(i) : key(j) < key(i);
        const std::u32string a = CharacterCollator::decode(text(i));
        const std::u32string b = CharacterCollator::decode(text(j));
        const bool ascending = m_mode % 2 == 1;
        const size_t shorter = std::min(a.size(), b.size());
        for (size_t k = 0; k < shorter; ++k) {
            const int c = m_collator.compare(a[k], b[k]);
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        // Reached when the shared characters compare equal, in either direction: Ann goes before
        // Anna as 3 is not more than 4. For equal names it is true both ways round, so the later
        // student goes first. Passing this function to std::sort would therefore break that sort's
        // rules.
        return !(b.size() < a.size());
    }

    const CClass &m_cls;
    int m_mode;
    const CharacterCollator &m_collator;
};

CClass classOf(const std::vector<std::string> &firstNames)
{
    CClass cls = makeBlankGradebook().cls;
    for (const std::string &name : firstNames)
        cls.AddStudent(name, name);
    return cls;
}

std::vector<std::string> namesInOrder(const CClass &cls, int mode, const CharacterCollator &c)
{
    std::vector<std::string> names;
    // The student number tells equal names apart, such as Bob#1 and Bob#3.
    for (unsigned s : displayOrder(cls, mode, c))
        names.push_back(cls.m_arrStudents[s].m_strFirstName + "#" + std::to_string(s));
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(DisplayOrder, NamesSortWithPrefixesFirstAndEqualNamesReversed)
{
    CharacterCollator collator("en_US.UTF-8");
    CClass cls = classOf({"Anna", "Bob", "Ann", "Bob", "Al"});
    EXPECT_EQ(namesInOrder(cls, 0, collator), (Names{"Anna#0", "Bob#1", "Ann#2", "Bob#3", "Al#4"}));
    EXPECT_EQ(namesInOrder(cls, 1, collator), (Names{"Al#4", "Ann#2", "Anna#0", "Bob#3", "Bob#1"}));
    // Descending: the prefix still comes first.
    EXPECT_EQ(namesInOrder(cls, 2, collator), (Names{"Bob#3", "Bob#1", "Ann#2", "Anna#0", "Al#4"}));
}

TEST(DisplayOrder, CharactersCompareInTheUsersLanguage)
{
    CharacterCollator english("en_US.UTF-8");
    // É is compared with e and E on the first character alone, so eve and Eve precede Émile; the
    // later letters m and v are not reached.
    CClass cls = classOf({"Zoë", "Émile", "eve", "Eve", "Oscar"});
    // É sorts with E, not after Z as its bytes would; one letter of two bytes is one character.
    EXPECT_EQ(namesInOrder(cls, 1, english),
              (Names{"eve#2", "Eve#3", "Émile#1", "Oscar#4", "Zoë#0"}));
    CharacterCollator bytes("C");
    EXPECT_EQ(namesInOrder(cls, 1, bytes),
              (Names{"Eve#3", "Oscar#4", "Zoë#0", "eve#2", "Émile#1"}));
}

TEST(DisplayOrder, GradesKeepClassOrderForEqualKeys)
{
    CClass cls = makeWizardGradebook({.terms = 1}).cls;
    cls.m_nCurrentTerm = 1;
    cls.AddGroup();
    cls.AddAssignment("0", "Quiz", 1);
    const char *marks[] = {"80.9", "*", "80.1", "95", "-0.5"};
    for (const char *m : marks)
        cls.AddStudent("", m).GetAssignment(0, 1, 1)->SetText(m);
    CharacterCollator collator("C");
    // Keys: 80, -1, 80, 95, 0 (truncated toward zero).
    EXPECT_EQ(displayOrder(cls, 7, collator), (std::vector<unsigned>{1, 4, 0, 2, 3}));
    // Students 0 and 2 share the key 80 and stay in that order both ascending and descending,
    // unlike equal names, which are reversed.
    EXPECT_EQ(displayOrder(cls, 8, collator), (std::vector<unsigned>{3, 0, 2, 4, 1}));
    cls.m_nCurrentTerm = 0; // the year of one term: the term's average
    EXPECT_EQ(displayOrder(cls, 8, collator), (std::vector<unsigned>{3, 0, 2, 4, 1}));
}

TEST(DisplayOrder, ApplyingTheOrderNumbersTheRows)
{
    CharacterCollator collator("C");
    CClass cls = classOf({"b", "c", "a"});
    applyDisplayOrder(cls, displayOrder(cls, 1, collator));
    // The order is 2, 0, 1 and m_nIndex is its inverse: student 0 is in row 1, student 1 in row 2,
    // student 2 in row 0. Storing the order itself would give 2, 0, 1.
    EXPECT_EQ(cls.GetStudent(0).m_nIndex, 1);
    EXPECT_EQ(cls.GetStudent(1).m_nIndex, 2);
    EXPECT_EQ(cls.GetStudent(2).m_nIndex, 0);
    EXPECT_TRUE(displayOrder(CClass(), 3, collator).empty());
}

TEST(DisplayOrder, AgreesWithTheInsertionSortOnRandomClasses)
{
    CharacterCollator collators[] = {CharacterCollator("en_US.UTF-8"), CharacterCollator("C")};
    const std::vector<std::string> pieces = {"",  "a", "A", "b", "B", "é", "É",  "z",  "ß",
                                             "ø", "1", "2", " ", "-", "'", "an", "Ann"};
    // A fixed seed makes the rounds repeat, so the round and mode in a failure message lead back
    // to the class.
    std::mt19937 random(20261215);
    auto pick = [&](size_t below) { return static_cast<size_t>(random() % below); };

    for (int round = 0; round < 3000; ++round) {
        CClass cls = makeWizardGradebook({.terms = 2}).cls;
        for (int t = 1; t <= 2; ++t) {
            // AddGroup and AddAssignment take no term, so the current term is set first to give
            // both terms their two assignments.
            cls.m_nCurrentTerm = t;
            cls.AddGroup();
            cls.AddAssignment("0", "A", 1).m_fMaxPoints = 10;
            cls.AddAssignment("0", "B", 1).m_fMaxPoints = 7;
        }
        // Gives 0 to 13 students, so empty classes come up too.
        const size_t students = pick(14);
        for (size_t s = 0; s < students; ++s) {
            auto name = [&] {
                std::string text;
                for (size_t k = pick(4); k > 0; --k)
                    text += pieces[pick(pieces.size())];
                return text;
            };
            CStudent &student = cls.AddStudent(name(), name());
            student.m_strLastName = name();
            for (int t = 1; t <= 2; ++t)
                for (int a = 0; a < 2; ++a) {
                    // Few distinct marks, so that equal grades are common.
                    const char *marks[] = {"*", "0", "5", "7", "10", "3.5"};
                    student.GetAssignment(a, 1, t)->SetText(marks[pick(6)]);
                }
        }
        // 0 sorts grades by the year, 1 and 2 by that term.
        cls.m_nCurrentTerm = static_cast<int>(pick(3));
        const CharacterCollator &collator = collators[round % 2];
        for (int mode = 0; mode <= 8; ++mode) {
            ASSERT_EQ(displayOrder(cls, mode, collator),
                      InsertionOrder(cls, mode, collator).order())
                << "round " << round << " mode " << mode;
        }
    }
}
