#pragma once

#include "cgroupdefinition.h"

#include <string>
#include <vector>

// One term; category 0 is the term's "Overview".
class CTermDefinition
{
public:
    void RemoveAll() { m_arrGroups.clear(); }

    std::string m_strNotes;
    std::vector<CGroupDefinition> m_arrGroups;
    std::string m_strName = "New Term";
    int m_nWeight = 100;
};
