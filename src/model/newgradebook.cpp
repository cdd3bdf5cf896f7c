#include "newgradebook.h"

#include "texts.h"

namespace
{
void addYearOverview(CClass &cls)
{
    cls.AddTerm();
    cls.AddGroup();
    CTermDefinition &year = cls.m_arrTerms[0];
    year.m_strName = texts::yearOverview;
    year.m_nWeight = 100;
    year.m_arrGroups[0].m_strName = texts::overview;
    year.m_arrGroups[0].m_nWeight = 100;
}
} // namespace

Gradebook makeBlankGradebook()
{
    Gradebook gradebook;
    gradebook.cls.SetNames(texts::newCourseId, texts::newClass);
    addYearOverview(gradebook.cls);
    return gradebook;
}

Gradebook makeWizardGradebook(const WizardAnswers &answers)
{
    Gradebook gradebook;
    CClass &cls = gradebook.cls;
    cls.SetNames(texts::newCourseId, answers.courseName);
    cls.m_nCredits = answers.credits;
    cls.m_strTeacher = answers.teacherName;
    addYearOverview(cls);
    for (int i = 1; i <= answers.terms; ++i) {
        cls.AddTerm();
        cls.m_nCurrentTerm = i;
        cls.AddGroup();
        CTermDefinition &term = cls.m_arrTerms.back();
        term.m_arrGroups[0].m_strName = texts::overview;
        term.m_arrGroups[0].m_nWeight = 100;
        term.m_strName = answers.termWord + " " + std::to_string(i);
        term.m_nWeight = 100;
    }
    cls.m_nCurrentTerm = 0;
    return gradebook;
}
