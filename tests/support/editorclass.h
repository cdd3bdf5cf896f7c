#pragma once

#include "newgradebook.h"

// Ann, Bob and Cy; the year overview and "Term 1" with "Homework" (Quiz of 50 points, Essay of
// 10) and "Tests" (Midterm of 100); "Term 2" with "Labs" (Lab 1 of 20).
inline Gradebook editorClass()
{
    WizardAnswers answers;
    answers.courseName = "Algebra";
    answers.teacherName = "Mr. Li";
    answers.credits = 3;
    answers.terms = 2;
    Gradebook g = makeWizardGradebook(answers);
    CClass &cls = g.cls;
    auto category = [&](int term, const char *name,
                        std::initializer_list<std::pair<const char *, float>> items) {
        cls.m_nCurrentTerm = term;
        cls.AddGroup();
        const int group = cls.GetGroupCount() - 1;
        cls.GetGroupDefinition(group)->m_strName = name;
        for (const auto &[assignment, points] : items)
            cls.AddAssignment("0", assignment, group).m_fMaxPoints = points;
    };
    category(1, "Homework", {{"Quiz", 50.0f}, {"Essay", 10.0f}});
    category(1, "Tests", {{"Midterm", 100.0f}});
    category(2, "Labs", {{"Lab 1", 20.0f}});
    cls.m_nCurrentTerm = 0;
    const char *students[][3] = {{"S1", "Ann", "Ng"}, {"S2", "Bob", "Li"}, {"S3", "Cy", "Oz"}};
    for (const auto &s : students)
        cls.AddStudent(s[0], s[1]).m_strLastName = s[2];
    return g;
}
