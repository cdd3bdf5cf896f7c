#pragma once

#include "cassignment.h"

#include <vector>

class CGroupDefinition;

// A student's marks for one category, position by position with the category's assignments.
class CGroup
{
public:
    // The category average in percent, or -1 when nothing can be averaged.
    float GetAverage(const CGroupDefinition &definition) const;

    void RemoveAll() { m_arrAssignments.clear(); }

    std::vector<CAssignment> m_arrAssignments;
};
