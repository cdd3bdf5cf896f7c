/*
 * Holds a category's settings and its assignments, whose positions every student's CGroup repeats.
 */
#pragma once

#include "cassigndefinition.h"

#include <string>
#include <vector>

// One category ("group") of a term.
class CGroupDefinition
{
public:
    CGroupDefinition() = default;
    explicit CGroupDefinition(std::string name) : m_strName(std::move(name)) {}

    // The pointer holds until the list changes.
    CAssignDefinition *GetAssignment(int position);
    const CAssignDefinition *GetAssignment(int position) const;
    int GetAssignmentCount() const { return static_cast<int>(m_arrAssignments.size()); }
    // Adds to the definition only; the students' groups need an entry at the same position.
    CAssignDefinition &AddDefaultAssignment() { return m_arrAssignments.emplace_back(); }
    void RemoveAll() { m_arrAssignments.clear(); }

    std::string m_strNotes;
    std::string m_strName;
    int m_nWeight = 100;
    std::vector<CAssignDefinition> m_arrAssignments;
};
