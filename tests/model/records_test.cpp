/*
 * Checks that a class and its students stay parallel: CClass holds the definitions of terms,
 * categories, assignments and dates, and a student holds marks and attendance at the same indices.
 * The tests build a class with smallClass(), change it through CClass methods and compare the
 * sizes with expectMirror(). Sizes cannot show that the wrong record was moved or removed, so two
 * tests first write each position into the mark itself. Category and assignment calls act on the
 * term in m_nCurrentTerm, which has to be set before them.
 */
#include "cclass.h"
#include "newgradebook.h"

#include <gtest/gtest.h>

namespace
{

// Every student mirrors the definitions position by position.
void expectMirror(const CClass &cls)
{
    // A failed ASSERT_ leaves this helper only, and the calling test runs on. Each size is
    // asserted before the loops index by it, so a short student list ends the check instead of
    // being read past its end.
    for (const CStudent &student : cls.m_arrStudents) {
        ASSERT_EQ(student.m_arrTerms.size(), cls.m_arrTerms.size());
        ASSERT_EQ(student.m_arrAttendance.size(), cls.m_arrAttendDates.size());
        for (size_t t = 0; t < cls.m_arrTerms.size(); ++t) {
            const auto &groups = cls.m_arrTerms[t].m_arrGroups;
            ASSERT_EQ(student.m_arrTerms[t].m_arrGroups.size(), groups.size());
            for (size_t g = 0; g < groups.size(); ++g)
                ASSERT_EQ(student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments.size(),
                          groups[g].m_arrAssignments.size());
        }
    }
}

// Year overview, one term with two categories of two assignments, two students.
CClass smallClass()
{
    // One wizard term gives two entries in m_arrTerms: the year overview at 0 and "Term 1" at 1.
    WizardAnswers answers;
    answers.terms = 1;
    CClass cls = makeWizardGradebook(answers).cls;
    cls.AddStudent("1", "Ann");
    cls.m_nCurrentTerm = 1;
    // The term already has a category at 0, so the new ones land at 1 and 2. The names carry both
    // positions: A21 is the first assignment of category 2.
    for (int g = 1; g <= 2; ++g) {
        cls.AddGroup();
        cls.GetGroupDefinition(g)->m_strName = "G" + std::to_string(g);
        cls.AddAssignment("0", "A" + std::to_string(g) + "1", g);
        cls.AddAssignment("0", "A" + std::to_string(g) + "2", g);
    }
    // Has to stay below the loop: Ann receives her marks through AddAssignment, Bob through
    // AddStudent, and the two ways leave different points in a new mark.
    cls.AddStudent("2", "Bob");
    cls.AddAttendDate(CAttendMod(3, 9, 2026));
    return cls;
}

} // namespace

TEST(Records, AddStudentGetsACompleteMirror)
{
    // With no terms defined there is nothing to mirror, and the new row stays empty.
    CClass empty;
    EXPECT_TRUE(empty.AddStudent("1", "Ann").m_arrTerms.empty());

    // A blank gradebook has one term with one category and no assignments, so the student gets the
    // nesting but no mark.
    CClass yearOnly = makeBlankGradebook().cls;
    CStudent &student = yearOnly.AddStudent("7", "Zoë");
    ASSERT_EQ(student.m_arrTerms.size(), 1u);
    ASSERT_EQ(student.m_arrTerms[0].m_arrGroups.size(), 1u);
    EXPECT_TRUE(student.m_arrTerms[0].m_arrGroups[0].m_arrAssignments.empty());
    EXPECT_EQ(student.m_strID, "7");
    EXPECT_EQ(student.m_strFirstName, "Zoë");
    EXPECT_EQ(student.m_nIndex, 0);

    CClass cls = smallClass();
    expectMirror(cls);
    EXPECT_EQ(cls.GetStudent(1).m_nIndex, 1);
}

TEST(Records, NewMarksAreNotEnteredWithTheirOwnStoredPoints)
{
    CClass cls = smallClass();
    // Ann existed before the assignments were added, Bob was added after them.
    const CAssignment *ann = cls.GetStudent(0).GetAssignment(0, 1, 1);
    // The arguments run assignment, category, term: this is A11 in term 1.
    const CAssignment *bob = cls.GetStudent(1).GetAssignment(0, 1, 1);
    EXPECT_EQ(ann->m_fMark, -1.0f);
    EXPECT_EQ(bob->m_fMark, 0.0f);
    // The points cannot tell whether a mark was entered, as they are -1 for one student and 0 for
    // the other. m_bEntered decides, and the text of both is "*".
    EXPECT_FALSE(ann->m_bEntered);
    EXPECT_FALSE(bob->m_bEntered);
    EXPECT_EQ(ann->GetText(*cls.GetGroupDefinition(1)->GetAssignment(0)), "*");
    EXPECT_EQ(bob->GetText(*cls.GetGroupDefinition(1)->GetAssignment(0)), "*");
}

TEST(Records, InsertTermAtTheEndGivesEveryStudentOneEmptyCategory)
{
    CClass cls = smallClass();
    // An index equal to the count appends: two terms become three, the new one at 2.
    cls.InsertTerm(cls.GetTermCount());
    ASSERT_EQ(cls.GetTermCount(), 3);
    EXPECT_EQ(cls.m_arrTerms[2].m_strName, "New Term");
    ASSERT_EQ(cls.m_arrTerms[2].m_arrGroups.size(), 1u);
    EXPECT_EQ(cls.m_arrTerms[2].m_arrGroups[0].m_strName, "Overview");
    for (const CStudent &student : cls.m_arrStudents) {
        ASSERT_EQ(student.m_arrTerms[2].m_arrGroups.size(), 1u);
        EXPECT_TRUE(student.m_arrTerms[2].m_arrGroups[0].m_arrAssignments.empty());
    }
    expectMirror(cls);
}

TEST(Records, RemovingACategoryTouchesTheCurrentTermOnly)
{
    CClass cls = smallClass();
    // The inserted term brings one category and AddGroup() adds a second. That count of 2 must
    // survive the removal made in term 1.
    cls.InsertTerm(2);
    cls.m_nCurrentTerm = 2;
    cls.AddGroup();
    cls.m_nCurrentTerm = 1;
    cls.RemoveGroup(1);
    expectMirror(cls);
    EXPECT_EQ(cls.m_arrTerms[1].m_arrGroups[1].m_strName, "G2");
    EXPECT_EQ(cls.m_arrTerms[2].m_arrGroups.size(), 2u);

    // Assignment 0 of category 1. G2 has moved down to 1 by now, so A21 goes and A22 takes
    // position 0.
    cls.RemoveAssignment(0, 1);
    expectMirror(cls);
    EXPECT_EQ(cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0].m_strName, "A22");
    cls.RemoveTerm(1);
    expectMirror(cls);
    EXPECT_EQ(cls.GetTermCount(), 2);
}

TEST(Records, MovesKeepEveryMarkWithItsDefinition)
{
    CClass cls = smallClass();
    cls.InsertTerm(2);
    // Tag every mark with a value that says where it belongs.
    auto tagMarks = [&] {
        // Only term 1 is tagged, with category * 10 + assignment: A21 gets 20, A22 gets 21.
        for (CStudent &student : cls.m_arrStudents)
            for (size_t t = 1; t < 2; ++t)
                for (size_t g = 0; g < student.m_arrTerms[t].m_arrGroups.size(); ++g)
                    for (size_t a = 0;
                         a < student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments.size(); ++a)
                        student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments[a].m_fMark =
                            static_cast<float>(g * 10 + a);
    };
    tagMarks();
    auto markOf = [&](int s, int g, int a) {
        return cls.GetStudent(s).GetAssignment(a, g, 1)->m_fMark;
    };

    cls.m_nCurrentTerm = 1;
    // The arguments are category, from, to. The marks of category 2 now read 21, 20 for both
    // students.
    cls.MoveAssignment(2, 0, 1); // A21 after A22
    EXPECT_EQ(cls.m_arrTerms[1].m_arrGroups[2].m_arrAssignments[1].m_strName, "A21");
    EXPECT_EQ(markOf(0, 2, 1), 20.0f);
    EXPECT_EQ(markOf(1, 2, 0), 21.0f);

    cls.MoveGroup(2, 1); // G2 before G1
    EXPECT_EQ(cls.m_arrTerms[1].m_arrGroups[1].m_strName, "G2");
    // G2 arrives at 1 with its inner order kept, so 20 is still second; G1 is pushed to 2 and
    // starts with 10.
    EXPECT_EQ(markOf(1, 1, 1), 20.0f);
    EXPECT_EQ(markOf(1, 2, 0), 10.0f);

    cls.MoveTerm(1, 2);
    EXPECT_EQ(cls.m_arrTerms[2].m_strName, "Term 1");
    // Term 1 now stands at index 2, and its category 1, assignment 1 is still A21 with tag 20. The
    // inserted term, with its single category, has slid to index 1.
    EXPECT_EQ(cls.GetStudent(0).GetAssignment(1, 1, 2)->m_fMark, 20.0f);
    EXPECT_EQ(cls.GetStudent(0).m_arrTerms[1].m_arrGroups.size(), 1u);
    expectMirror(cls);
}

TEST(Records, RemovingAStudentKeepsTheOthersRows)
{
    CClass cls = smallClass();
    cls.AddStudent("3", "Cy");
    cls.RemoveStudent(0);
    ASSERT_EQ(cls.GetStudentCount(), 2);
    EXPECT_EQ(cls.GetStudent(0).m_strFirstName, "Bob");
    // m_nIndex is not renumbered: Bob moves to position 0 but keeps 1, and Cy keeps 2. It must not
    // be used as a position in the list after a removal.
    EXPECT_EQ(cls.GetStudent(0).m_nIndex, 1);
    EXPECT_EQ(cls.GetStudent(1).m_nIndex, 2);
}

TEST(Records, LookupsOutsideTheListsGiveNone)
{
    CClass cls = smallClass();
    EXPECT_EQ(cls.GetTermDefinition(-1), nullptr);
    EXPECT_EQ(cls.GetTermDefinition(2), nullptr);
    EXPECT_NE(cls.GetTermDefinition(1), nullptr);
    cls.m_nCurrentTerm = 1;
    // Categories 0 to 2 exist, so 3 is the first index past the end; likewise assignment 2 below,
    // in a category of two.
    EXPECT_EQ(cls.GetGroupDefinition(3), nullptr);
    EXPECT_EQ(cls.GetStudent(0).GetAssignment(2, 1, 1), nullptr);
    EXPECT_EQ(cls.GetStudent(0).GetAssignment(0, 1, 5), nullptr);
}

TEST(Records, AttendanceDatesReachEveryStudent)
{
    CClass cls = smallClass();
    cls.AddAttendDate(CAttendMod(4, 9, 2026));
    expectMirror(cls);
    EXPECT_EQ(cls.GetStudent(1).m_arrAttendance[1].m_nLateMinutes, 0);
    // Clears students, terms and dates together, so no list is left without its counterpart.
    cls.RemoveAll();
    EXPECT_EQ(cls.GetStudentCount(), 0);
    EXPECT_EQ(cls.GetTermCount(), 0);
    EXPECT_TRUE(cls.m_arrAttendDates.empty());
}

TEST(Records, RemovalsTakeTheRecordsAtTheirPositionOnly)
{
    // Every mark tagged with where it stands: term * 100 + category * 10 + assignment.
    CClass cls = smallClass();
    cls.InsertTerm(2);
    cls.m_nCurrentTerm = 2;
    cls.AddGroup();
    cls.AddAssignment("0", "T2", 1);
    cls.AddAssignment("0", "T2b", 1);
    for (CStudent &student : cls.m_arrStudents)
        for (size_t t = 0; t < student.m_arrTerms.size(); ++t)
            for (size_t g = 0; g < student.m_arrTerms[t].m_arrGroups.size(); ++g)
                for (size_t a = 0; a < student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments.size();
                     ++a)
                    student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments[a].m_fMark =
                        static_cast<float>(t * 100 + g * 10 + a);
    // Flattens one student's marks of a term in category order. A category without assignments
    // adds nothing, so the one at 0 leaves no trace in the expected lists.
    auto tags = [&](int student, int term) {
        std::vector<float> all;
        for (const CGroup &group : cls.GetStudent(student).m_arrTerms[size_t(term)].m_arrGroups)
            for (const CAssignment &mark : group.m_arrAssignments)
                all.push_back(mark.m_fMark);
        return all;
    };

    cls.m_nCurrentTerm = 1;
    cls.RemoveGroup(1); // G1 goes, G2 stays; term 2 untouched
    expectMirror(cls);
    for (int s : {0, 1}) {
        // The tags keep the old position: 120 and 121 were written when G2 was category 2 of term
        // 1. Had G2 been removed instead, 110 and 111 would be left, with the same sizes.
        EXPECT_EQ(tags(s, 1), (std::vector<float>{120, 121}));
        EXPECT_EQ(tags(s, 2), (std::vector<float>{210, 211}));
    }
    cls.RemoveAssignment(0, 1); // the first of G2
    for (int s : {0, 1})
        EXPECT_EQ(tags(s, 1), (std::vector<float>{121}));

    cls.RemoveTerm(1); // term 2 takes its place
    expectMirror(cls);
    for (int s : {0, 1})
        EXPECT_EQ(tags(s, 1), (std::vector<float>{210, 211}));

    // Renamed before the removal, so the ID shows which row survived.
    cls.GetStudent(1).m_strID = "B";
    cls.RemoveStudent(0);
    ASSERT_EQ(cls.GetStudentCount(), 1);
    EXPECT_EQ(cls.GetStudent(0).m_strID, "B");
}

TEST(Records, AttendanceTotalsCountEveryDate)
{
    CClass cls = smallClass(); // one date already
    cls.AddAttendDate(CAttendMod(4, 9, 2026));
    cls.AddAttendDate(CAttendMod(5, 9, 2026));
    CStudent &ann = cls.GetStudent(0);
    ann.m_arrAttendance[0] = {1, 1, 10, {}}; // excused, unexcused, 10 minutes
    ann.m_arrAttendance[2] = {0, 1, -5, {}}; // a stored negative value is totalled as it is
    EXPECT_EQ(ann.UnexcusedCount(), 2);
    EXPECT_EQ(ann.ExcusedCount(), 1);
    // 10 + -5 = 5: the negative value lowers the total and is not clamped to zero.
    EXPECT_EQ(ann.LateMinutes(), 5);
    EXPECT_EQ(cls.FindAttendDate(5, 9, 2026), 2);
    EXPECT_EQ(cls.FindAttendDate(6, 9, 2026), -1);
}
