/*
 * Finds an assignment by position, with null outside the list; the const form reuses the other
 * one.
 */
#include "cgroupdefinition.h"

CAssignDefinition *CGroupDefinition::GetAssignment(int position)
{
    if (position < 0 || position >= GetAssignmentCount())
        return nullptr;
    return &m_arrAssignments[static_cast<size_t>(position)];
}

const CAssignDefinition *CGroupDefinition::GetAssignment(int position) const
{
    return const_cast<CGroupDefinition *>(this)->GetAssignment(position);
}
