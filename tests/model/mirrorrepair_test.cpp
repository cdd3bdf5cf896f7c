/*
 * Checks how reading a gradebook deals with students whose entries no longer match the class's
 * terms, categories, assignments and attendance dates. Each case damages one student of a sample
 * class in memory, writes the class out and reads it back. Entries that are too few are filled in
 * and reported through the repaired flag, while entries that are too many make the reading fail
 * with a message naming the student. After a repair a run of structural edits is made, since those
 * edits change the definitions and the students' entries together.
 */
#include "gradebookformat.h"
#include "newgradebook.h"

#include <gtest/gtest.h>

namespace
{
// Year overview and one term with a category of two assignments; three students; one date.
Gradebook sampleGradebook()
{
    WizardAnswers answers;
    answers.terms = 1;
    Gradebook g = makeWizardGradebook(answers);
    CClass &cls = g.cls;
    // AddGroup and AddAssignment work on the current term, so it is set to 1 first and back to 0
    // afterwards. The category becomes index 1, because index 0 is the Overview the wizard gives
    // each term.
    cls.m_nCurrentTerm = 1;
    cls.AddGroup();
    cls.AddAssignment("0", "Quiz", 1).m_fMaxPoints = 10;
    cls.AddAssignment("0", "Test", 1).m_fMaxPoints = 10;
    cls.m_nCurrentTerm = 0;
    for (const char *id : {"S1", "S2", "S3"})
        cls.AddStudent(id, id).GetAssignment(0, 1, 1)->SetText("7");
    cls.AddAttendDate({4, 9, 2026});
    return g;
}

// Compares only the number of entries at each level, not their contents. The size checks come
// before the indexing by t and g, so a student with too few terms returns false instead of being
// read out of range.
bool mirrors(const CClass &cls)
{
    for (const CStudent &student : cls.m_arrStudents) {
        if (student.m_arrTerms.size() != cls.m_arrTerms.size() ||
            student.m_arrAttendance.size() != cls.m_arrAttendDates.size())
            return false;
        for (size_t t = 0; t < cls.m_arrTerms.size(); ++t) {
            const auto &groups = cls.m_arrTerms[t].m_arrGroups;
            if (student.m_arrTerms[t].m_arrGroups.size() != groups.size())
                return false;
            for (size_t g = 0; g < groups.size(); ++g)
                if (student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments.size() !=
                    groups[g].m_arrAssignments.size())
                    return false;
        }
    }
    return true;
}
} // namespace

TEST(MirrorRepair, MissingEntriesAreAddedAsNotEntered)
{
    struct Case {
        const char *damage;
        std::function<void(CClass &)> apply;
    };
    // All damage is done to student 1, so students 0 and 2 show whether a repair leaves sound
    // entries alone. The resize to one category keeps only the Overview, and the resize to one
    // mark keeps Quiz and drops Test.
    const Case cases[] = {
        {"a student without terms", [](CClass &c) { c.m_arrStudents[1].m_arrTerms.clear(); }},
        {"a term without categories",
         [](CClass &c) { c.m_arrStudents[1].m_arrTerms[1].m_arrGroups.resize(1); }},
        {"a category with one mark",
         [](CClass &c) {
             c.m_arrStudents[1].m_arrTerms[1].m_arrGroups[1].m_arrAssignments.resize(1);
         }},
        {"no attendance entries", [](CClass &c) { c.m_arrStudents[1].m_arrAttendance.clear(); }},
    };
    for (const Case &c : cases) {
        Gradebook damaged = sampleGradebook();
        c.apply(damaged.cls);
        Gradebook read;
        std::string error;
        ASSERT_TRUE(readGradebook(writeGradebook(damaged), FileFormat::Current, read, error))
            << c.damage << ": " << error;
        EXPECT_TRUE(read.repaired) << c.damage;
        EXPECT_TRUE(mirrors(read.cls)) << c.damage;
        // The others keep their marks; the repaired entries count as missing.
        EXPECT_EQ(read.cls.GetStudent(0).GetAssignment(0, 1, 1)->m_fMark, 7.0f) << c.damage;
        // Assignment 1 is Test, which nobody got a mark for in the sample, so 0 is also right in
        // the attendance case, where the marks were not damaged.
        EXPECT_EQ(read.cls.GetStudent(1).GetAssignment(1, 1, 1)->m_bEntered, 0) << c.damage;

        // Every structural change now reaches every student's entries.
        CClass &cls = read.cls;
        // Assignments and categories are edited inside term 1, then the current term goes back to
        // 0 before terms themselves are inserted, moved and removed.
        cls.m_nCurrentTerm = 1;
        cls.AddAssignment("0", "Extra", 1);
        cls.MoveAssignment(1, 0, 2);
        cls.AddGroup();
        cls.MoveGroup(1, 2);
        cls.RemoveGroup(1);
        cls.RemoveAssignment(0, 1);
        cls.m_nCurrentTerm = 0;
        cls.InsertTerm(1);
        cls.MoveTerm(1, 2);
        cls.RemoveTerm(1);
        cls.AddAttendDate({5, 9, 2026});
        EXPECT_TRUE(mirrors(cls)) << c.damage;
    }

    // A sound file is not reported as repaired.
    Gradebook read;
    std::string error;
    ASSERT_TRUE(readGradebook(writeGradebook(sampleGradebook()), FileFormat::Current, read, error));
    EXPECT_FALSE(read.repaired);
}

TEST(MirrorRepair, EntriesBeyondTheDefinitionsMakeTheFileUnreadable)
{
    struct Case {
        std::function<void(CClass &)> apply;
        const char *said;
    };
    // The messages count students from 1, so the damage to index 2 is reported as student 3.
    const Case cases[] = {
        {[](CClass &c) { c.m_arrStudents[2].m_arrTerms.emplace_back(); },
         "student 3 has more terms"},
        {[](CClass &c) { c.m_arrStudents[0].m_arrTerms[1].m_arrGroups.emplace_back(); },
         "student 1 has more categories"},
        {[](CClass &c) {
             c.m_arrStudents[1].m_arrTerms[1].m_arrGroups[1].m_arrAssignments.emplace_back();
         },
         "student 2 has more marks"},
        {[](CClass &c) { c.m_arrStudents[0].m_arrAttendance.emplace_back(); },
         "student 1 has more attendance entries"},
    };
    for (const Case &c : cases) {
        Gradebook damaged = sampleGradebook();
        c.apply(damaged.cls);
        Gradebook read;
        std::string error;
        EXPECT_FALSE(readGradebook(writeGradebook(damaged), FileFormat::Current, read, error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}
