#include "cstudent.h"

#include "positions.h"

CGroup *CStudent::GetGroup(int group, int term)
{
    CTerm *t = at(m_arrTerms, term);
    return t ? at(t->m_arrGroups, group) : nullptr;
}

const CGroup *CStudent::GetGroup(int group, int term) const
{
    return const_cast<CStudent *>(this)->GetGroup(group, term);
}

CAssignment *CStudent::GetAssignment(int assignment, int group, int term)
{
    CGroup *g = GetGroup(group, term);
    return g ? at(g->m_arrAssignments, assignment) : nullptr;
}

const CAssignment *CStudent::GetAssignment(int assignment, int group, int term) const
{
    return const_cast<CStudent *>(this)->GetAssignment(assignment, group, term);
}

void CStudent::InsertTerm(CTerm term, int position)
{
    m_arrTerms.insert(m_arrTerms.begin() + position, std::move(term));
}

void CStudent::AddGroup(CGroup group, int term)
{
    m_arrTerms[static_cast<size_t>(term)].m_arrGroups.push_back(std::move(group));
}

void CStudent::AddAssignment(CAssignment mark, int group, int term)
{
    m_arrTerms[static_cast<size_t>(term)]
        .m_arrGroups[static_cast<size_t>(group)]
        .m_arrAssignments.push_back(mark);
}

void CStudent::RemoveTerm(int term)
{
    m_arrTerms.erase(m_arrTerms.begin() + term);
}

void CStudent::RemoveGroup(int group, int term)
{
    auto &groups = m_arrTerms[static_cast<size_t>(term)].m_arrGroups;
    groups.erase(groups.begin() + group);
}

void CStudent::RemoveAssignment(int assignment, int group, int term)
{
    auto &marks = m_arrTerms[static_cast<size_t>(term)]
                      .m_arrGroups[static_cast<size_t>(group)]
                      .m_arrAssignments;
    marks.erase(marks.begin() + assignment);
}

void CStudent::RemoveAll()
{
    m_arrTerms.clear();
    m_arrAttendance.clear();
}
