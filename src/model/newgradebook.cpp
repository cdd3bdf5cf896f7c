/*
 * Builds new gradebooks and copies categories between terms. Both builders put the year overview
 * at term 0, and a term's own overview is its category 0, so loops over the other terms and
 * categories begin at 1. Copying matches categories by name within each target term, updates their
 * weights and appends what is absent.
 */
#include "newgradebook.h"

#include "termlevel.h"
#include "texts.h"

namespace
{
// Expects a class without terms, since it fills in position 0 after adding.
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
        // AddGroup takes no term, so the new term is made the current one first; term i sits at
        // position i, behind the year overview.
        cls.m_nCurrentTerm = i;
        cls.AddGroup();
        CTermDefinition &term = cls.m_arrTerms.back();
        term.m_arrGroups[0].m_strName = texts::overview;
        term.m_arrGroups[0].m_nWeight = 100;
        term.m_strName = answers.termWord + " " + std::to_string(i);
        term.m_nWeight = 100;
        for (const WizardCategory &category : answers.categories) {
            cls.AddGroup();
            // Fetched anew each round, as adding a category can move the earlier ones in memory.
            CGroupDefinition &group = term.m_arrGroups.back();
            group.m_strName = category.name;
            group.m_nWeight = category.weight;
        }
    }
    cls.m_nCurrentTerm = 0;
    return gradebook;
}

bool otherTermsHaveCategories(const CClass &cls, int from)
{
    // More than one category means the term has something besides its own overview.
    for (int t = 1; t < cls.GetTermCount(); ++t)
        if (t != from && cls.m_arrTerms[static_cast<size_t>(t)].m_arrGroups.size() > 1)
            return true;
    return false;
}

CategoryCopy copyCategoriesToOtherTerms(CClass &cls, int from)
{
    CategoryCopy copy;
    const CTermDefinition *source = cls.GetTermDefinition(from);
    // Neither the year overview nor a term without a definition can be a source.
    if (from < 1 || !source)
        return copy;
    // The source's categories, copied first: adding to another term never moves them, but a
    // copy keeps this independent of where the records live.
    const std::vector<CGroupDefinition> categories(source->m_arrGroups.begin() + 1,
                                                   source->m_arrGroups.end());
    for (int t = 1; t < cls.GetTermCount(); ++t) {
        if (t == from)
            continue;
        // Each of the term's categories answers to one of the source's at most.
        std::vector<bool> matched(cls.m_arrTerms[static_cast<size_t>(t)].m_arrGroups.size());
        for (const CGroupDefinition &category : categories) {
            auto &groups = cls.m_arrTerms[static_cast<size_t>(t)].m_arrGroups;
            size_t g = 1;
            // With "Tests" twice in the source and once here, the first is matched, and the second
            // runs to the end and is added.
            while (g < groups.size() && (matched[g] || groups[g].m_strName != category.m_strName))
                ++g;
            if (g < groups.size()) {
                matched[g] = true;
                if (groups[g].m_nWeight != category.m_nWeight) {
                    groups[g].m_nWeight = category.m_nWeight;
                    ++copy.updated;
                }
                continue;
            }
            TermLevel::addGroup(cls, t);
            CGroupDefinition &added = cls.m_arrTerms[static_cast<size_t>(t)].m_arrGroups.back();
            added.m_strName = category.m_strName;
            added.m_nWeight = category.m_nWeight;
            added.m_strNotes = category.m_strNotes;
            // Keeps `matched` as long as `groups`, so the next search can index both, and a later
            // source category of the same name does not match this one.
            matched.push_back(true);
            ++copy.added;
        }
    }
    return copy;
}
