#pragma once

#include "cassignment.h"

#include <vector>

// A student's marks for one category, position by position with the category's assignments.
class CGroup
{
public:
    void RemoveAll() { m_arrAssignments.clear(); }

    std::vector<CAssignment> m_arrAssignments;
};
