/*
 * Works out one student's averages from the bottom up: categories feed their term, and terms feed
 * the year. The constructor sizes the tables from the class, which is held by reference and must
 * outlive this object with its terms and categories unchanged; each compute() then overwrites the
 * previous student's figures.
 */
#include "studentaverages.h"

#include "cclass.h"
#include "cstudent.h"
#include "weightedaverage.h"

StudentAverages::StudentAverages(const CClass &cls)
    : m_class(cls), m_terms(static_cast<size_t>(cls.GetTermCount()), -1.0f)
{
    size_t count = 0;
    for (const CTermDefinition &term : cls.m_arrTerms) {
        // Terms with 3 and 4 categories begin at 0 and 3, and the table holds 7.
        m_firstCategory.push_back(count);
        count += term.m_arrGroups.size();
    }
    m_categories.assign(count, -1.0f);
}

void StudentAverages::compute(const CStudent &student)
{
    WeightedAverage yearAverage;
    for (int t = 1; t < m_class.GetTermCount(); ++t) {
        const CTermDefinition &definition = m_class.m_arrTerms[static_cast<size_t>(t)];
        float *categories = &m_categories[m_firstCategory[static_cast<size_t>(t)]];
        WeightedAverage termAverage;
        for (size_t g = 1; g < definition.m_arrGroups.size(); ++g) {
            const CGroup *group = student.GetGroup(static_cast<int>(g), t);
            const CGroupDefinition &groupDefinition = definition.m_arrGroups[g];
            // Written even without a group, or the previous student's figure would remain.
            categories[g] = group ? group->GetAverage(groupDefinition) : -1.0f;
            if (categories[g] != -1.0f)
                termAverage.add(categories[g], groupDefinition.m_nWeight);
        }
        m_terms[static_cast<size_t>(t)] = termAverage.result();
        // A term without an average is left out, so its weight does not pull the year down.
        if (m_terms[static_cast<size_t>(t)] != -1.0f)
            yearAverage.add(m_terms[static_cast<size_t>(t)], definition.m_nWeight);
    }
    m_year = yearAverage.result();
}
