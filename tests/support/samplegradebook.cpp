/*
 * Builds a whole gradebook in memory from a few counts and a seed. The class comes first, then
 * each term's categories and assignments, then the attendance dates, and the students last,
 * because their marks and attendance are filled in as soon as each one is added. Random values all
 * come from one generator, so adding, removing or moving a draw changes every later value for the
 * same seed.
 */
#include "samplegradebook.h"

#include "newgradebook.h"

#include <random>
#include <string>

Gradebook makeSampleGradebook(const SampleShape &shape)
{
    std::mt19937 random(shape.seed);
    // The standard fixes the sequence of mt19937 but not the results of its distributions, so a
    // plain remainder gives the same values with every library. The result runs from 0 to below -
    // 1, and below must be positive.
    auto pick = [&](int below) {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };

    WizardAnswers answers;
    answers.courseName = "Biology " + std::to_string(shape.seed);
    answers.teacherName = "Ms. Grüner";
    answers.credits = 4;
    answers.terms = shape.terms;
    answers.termWord = "Term";
    Gradebook gradebook = makeWizardGradebook(answers);
    CClass &cls = gradebook.cls;
    cls.m_strNotes = shape.longTexts ? std::string(70000, 'n') : "Room 12, periods 3 and 4";
    gradebook.sortMode = 3;

    static const char *categoryNames[] = {"Homework", "Quizzes", "Tests", "Labs", "Projects"};
    for (int t = 1; t <= shape.terms; ++t) {
        // The calls that add and fetch groups and assignments are given no term, so the current
        // term has to be set before them. Entry 0 is the year overview, hence the count from 1.
        cls.m_nCurrentTerm = t;
        cls.m_arrTerms[static_cast<size_t>(t)].m_nWeight = 50 + 10 * t;
        cls.m_arrTerms[static_cast<size_t>(t)].m_strNotes = "Term notes " + std::to_string(t);
        for (int g = 1; g <= shape.categories; ++g) {
            cls.AddGroup();
            CGroupDefinition &group = *cls.GetGroupDefinition(g);
            group.m_strName = categoryNames[(g - 1) % 5];
            group.m_nWeight = 10 * g;
            group.m_strNotes = shape.longTexts ? std::string(300, 'g') : "";
            for (int a = 0; a < shape.assignments; ++a) {
                CAssignDefinition &assignment = cls.AddAssignment(
                    "0", group.m_strName.substr(0, 4) + " " + std::to_string(a + 1), g);
                assignment.m_fMaxPoints = static_cast<float>(10 + pick(91));
                assignment.m_nWeight = 50 + pick(100);
                // Every fourth assignment is capped at its own maximum and every fifth has a
                // minimum of 5, so a category needs at least five assignments to show both.
                assignment.m_fCapGrade = a % 4 == 3 ? assignment.m_fMaxPoints : 0.0f;
                assignment.m_fMinGrade = a % 5 == 4 ? 5.0f : 0.0f;
                assignment.m_strDate = "09/" + std::to_string(10 + a % 20) + "/2026";
                assignment.m_strNotes = a == 0 ? "Chapter " + std::to_string(t) : "";
            }
        }
    }
    cls.m_nCurrentTerm = 0;

    // Date 0 is day 1 of month 9 and date 30 is day 3 of month 10. After 112 dates (28 days in 4
    // months) they repeat.
    for (int d = 0; d < shape.attendanceDates; ++d)
        cls.AddAttendDate(
            CAttendMod(static_cast<short>(1 + d % 28), static_cast<short>(9 + d / 28 % 4), 2026));

    static const char *firstNames[] = {"Ann", "Anna", "Émile", "Zoë", "Bob", "Chen", "Dara", "Eli"};
    static const char *lastNames[] = {"Ng",  "Okafor", "Müller", "Smith",
                                      "Lee", "García", "Ivanova"};
    for (int s = 0; s < shape.students; ++s) {
        CStudent &student = cls.AddStudent("S" + std::to_string(1000 + s), firstNames[pick(8)]);
        student.m_strLastName = lastNames[pick(7)];
        student.m_strParentName = "Parent of " + student.m_strFirstName;
        student.m_strParentEmail = "family" + std::to_string(s) + "@example.org";
        student.m_strPhoneHome = "555-01" + std::to_string(10 + s % 90);
        student.m_strPhoneWork = s % 3 ? "" : "555-0199";
        student.m_strNotes = s % 4 ? "" : "Needs extra time on tests.";
        // Marks of 40 % to 104 % of the maximum, one in ten missing.
        for (size_t t = 0; t < student.m_arrTerms.size(); ++t)
            for (size_t g = 0; g < student.m_arrTerms[t].m_arrGroups.size(); ++g) {
                auto &marks = student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments;
                // Marks and definitions are matched by index, so both must have the same terms,
                // groups and assignments.
                const auto &definitions = cls.m_arrTerms[t].m_arrGroups[g].m_arrAssignments;
                for (size_t a = 0; a < marks.size(); ++a) {
                    int roll = pick(10);
                    const float maximum = definitions[a].m_fMaxPoints;
                    marks[a].m_bEntered = roll != 0;
                    // Cuts the mark to one decimal: a maximum of 37 at 65 % gives 240.5, cut to
                    // 240, so 24.0. A missing mark is -1 and takes no second draw.
                    marks[a].m_fMark = roll == 0 ? -1.0f
                                                 : static_cast<float>(static_cast<int>(
                                                       maximum * (40 + pick(65)) / 10.0f)) /
                                                       10.0f;
                }
            }
        for (CAttendance &entry : student.m_arrAttendance) {
            // One roll decides all three fields, so an entry is excused, unexcused, late by 5 to
            // 24 minutes, or none of these.
            int roll = pick(20);
            entry.m_bExcused = roll == 1;
            entry.m_bUnexcused = roll == 2;
            entry.m_nLateMinutes = static_cast<short>(roll == 3 ? 5 + pick(20) : 0);
        }
    }
    return gradebook;
}
