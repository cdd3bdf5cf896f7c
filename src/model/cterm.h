#pragma once

#include "cgroup.h"

#include <vector>

// A student's entries for one term, position by position with the term's categories.
class CTerm
{
public:
    void RemoveAll() { m_arrGroups.clear(); }

    std::vector<CGroup> m_arrGroups;
};
