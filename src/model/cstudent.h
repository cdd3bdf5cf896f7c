#pragma once

#include "cattendance.h"
#include "cterm.h"

#include <string>
#include <vector>

// One student and the student's mirror of the class's terms, categories and assignments.
class CStudent
{
public:
    CStudent() = default;
    CStudent(std::string id, std::string firstName)
        : m_strID(std::move(id)), m_strFirstName(std::move(firstName))
    {
    }

    // Mark record at (term, category, assignment), or none when the student lacks it.
    CAssignment *GetAssignment(int assignment, int group, int term);
    const CAssignment *GetAssignment(int assignment, int group, int term) const;
    CGroup *GetGroup(int group, int term);
    const CGroup *GetGroup(int group, int term) const;

    void AddTerm(CTerm term) { m_arrTerms.push_back(std::move(term)); }
    void InsertTerm(CTerm term, int position);
    void AddGroup(CGroup group, int term);
    void AddAssignment(CAssignment mark, int group, int term);

    void RemoveTerm(int term);
    void RemoveGroup(int group, int term);
    void RemoveAssignment(int assignment, int group, int term);
    void RemoveAll();

    std::string m_strNotes;
    std::string m_strPhoneWork;
    std::string m_strPhoneHome;
    std::string m_strParentEmail;
    std::string m_strParentName;
    std::string m_strLastName;
    int m_nIndex = 0; // row in the display order
    std::vector<CTerm> m_arrTerms;
    std::vector<CAttendance> m_arrAttendance;
    std::string m_strID;
    std::string m_strFirstName;
};
