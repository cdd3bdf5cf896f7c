/*
 * Averages a student's marks in one category, each as a percentage of its maximum and with its
 * assignment's weight; marks that are not entered are left out instead of counting as 0.
 */
#include "cgroup.h"

#include "cgroupdefinition.h"
#include "weightedaverage.h"

float CGroup::GetAverage(const CGroupDefinition &definition) const
{
    WeightedAverage average;
    const size_t count = definition.m_arrAssignments.size();
    for (size_t a = 0; a < count && a < m_arrAssignments.size(); ++a) {
        const CAssignDefinition &assignment = definition.m_arrAssignments[a];
        const float mark = m_arrAssignments[a].GetMark(assignment);
        // An assignment worth 0 points has no percentage: it counts as missing.
        if (mark == -1.0f || !assignment.HasMaximum())
            continue;
        // 45 of 50 points goes in as 90.
        average.add(static_cast<double>(mark) / assignment.m_fMaxPoints * 100.0,
                    assignment.m_nWeight);
    }
    return average.result();
}
