/*
 * Keeps the class's definitions and the students' parallel lists in step: a change to terms,
 * groups, assignments or dates is made in the definitions and then at the same position in every
 * student. Group and assignment methods work on the term that m_nCurrentTerm names, so callers
 * select it first. The editing methods take their positions as valid, while the definition getters
 * give null outside the list. Statistics are computed by TermLevel, and the text getters read the
 * results from the m_fStat fields.
 */
#include "cclass.h"

#include "letterscale.h"
#include "numbertext.h"
#include "positions.h"
#include "termlevel.h"
#include "texts.h"

// Builds the whole mirror at once: an entry for each date, term, group and assignment that already
// exists. The reference holds only until m_arrStudents grows or a student is removed.
CStudent &CClass::AddStudent(const std::string &id, const std::string &firstName)
{
    CStudent &student = m_arrStudents.emplace_back(id, firstName);
    student.m_nIndex = GetStudentCount() - 1;
    student.m_arrAttendance.resize(m_arrAttendDates.size());
    student.m_arrTerms.reserve(m_arrTerms.size());
    for (const CTermDefinition &termDef : m_arrTerms) {
        CTerm &term = student.m_arrTerms.emplace_back();
        term.m_arrGroups.reserve(termDef.m_arrGroups.size());
        for (const CGroupDefinition &groupDef : termDef.m_arrGroups) {
            // A new student's marks hold 0 points, not entered.
            term.m_arrGroups.emplace_back().m_arrAssignments.assign(
                groupDef.m_arrAssignments.size(), CAssignment(0, false));
        }
    }
    return student;
}

// Definitions stay as they are, since nothing in them depends on a student. The position must be
// below GetStudentCount().
void CClass::RemoveStudent(int position)
{
    m_arrStudents.erase(m_arrStudents.begin() + position);
}

// Leaves out the overview group that InsertTerm adds, for the definition and the students alike.
void CClass::AddTerm()
{
    m_arrTerms.emplace_back();
    for (CStudent &student : m_arrStudents)
        student.AddTerm(CTerm());
}

void CClass::InsertTerm(int position)
{
    CTermDefinition term;
    // Category 0 of a term is its overview, so the new term starts with it and each student gets
    // one empty group to match.
    term.m_arrGroups.emplace_back(texts::overview);
    m_arrTerms.insert(m_arrTerms.begin() + position, std::move(term));
    for (CStudent &student : m_arrStudents) {
        CTerm entry;
        entry.m_arrGroups.emplace_back();
        student.InsertTerm(std::move(entry), position);
    }
}

// m_nCurrentTerm keeps its number, not its term: with 2 current, removing term 1 makes it name the
// former term 3.
void CClass::RemoveTerm(int position)
{
    m_arrTerms.erase(m_arrTerms.begin() + position);
    for (CStudent &student : m_arrStudents)
        student.RemoveTerm(position);
}

void CClass::MoveTerm(int from, int to)
{
    moveEntry(m_arrTerms, from, to);
    for (CStudent &student : m_arrStudents)
        moveEntry(student.m_arrTerms, from, to);
}

CTermDefinition *CClass::GetTermDefinition(int position)
{
    return at(m_arrTerms, position);
}

const CTermDefinition *CClass::GetTermDefinition(int position) const
{
    // The lookup itself changes nothing, and the result becomes const again on return.
    return const_cast<CClass *>(this)->GetTermDefinition(position);
}

void CClass::AddGroup()
{
    TermLevel::addGroup(*this, m_nCurrentTerm);
}

void CClass::RemoveGroup(int position)
{
    // currentTerm() indexes without a check, so m_nCurrentTerm must name an existing term here.
    auto &groups = currentTerm().m_arrGroups;
    groups.erase(groups.begin() + position);
    for (CStudent &student : m_arrStudents)
        student.RemoveGroup(position, m_nCurrentTerm);
}

void CClass::MoveGroup(int from, int to)
{
    moveEntry(currentTerm().m_arrGroups, from, to);
    for (CStudent &student : m_arrStudents)
        moveEntry(student.m_arrTerms[static_cast<size_t>(m_nCurrentTerm)].m_arrGroups, from, to);
}

CGroupDefinition *CClass::GetGroupDefinition(int position)
{
    // Uses the checked lookup, so a class without terms gives null here and 0 in GetGroupCount.
    CTermDefinition *term = GetTermDefinition(m_nCurrentTerm);
    return term ? at(term->m_arrGroups, position) : nullptr;
}

const CGroupDefinition *CClass::GetGroupDefinition(int position) const
{
    return const_cast<CClass *>(this)->GetGroupDefinition(position);
}

int CClass::GetGroupCount() const
{
    const CTermDefinition *term = GetTermDefinition(m_nCurrentTerm);
    return term ? static_cast<int>(term->m_arrGroups.size()) : 0;
}

// Students get a default mark of -1, where AddStudent fills in 0; neither counts, as both are not
// entered. The reference holds until the group's assignment list next changes.
CAssignDefinition &CClass::AddAssignment(const std::string &aux, const std::string &name, int group)
{
    auto &assignments = currentTerm().m_arrGroups[static_cast<size_t>(group)].m_arrAssignments;
    CAssignDefinition &definition = assignments.emplace_back(aux, name);
    for (CStudent &student : m_arrStudents)
        student.AddAssignment(CAssignment(), group, m_nCurrentTerm);
    return definition;
}

void CClass::RemoveAssignment(int assignment, int group)
{
    auto &assignments = currentTerm().m_arrGroups[static_cast<size_t>(group)].m_arrAssignments;
    assignments.erase(assignments.begin() + assignment);
    for (CStudent &student : m_arrStudents)
        student.RemoveAssignment(assignment, group, m_nCurrentTerm);
}

void CClass::MoveAssignment(int group, int from, int to)
{
    moveEntry(currentTerm().m_arrGroups[static_cast<size_t>(group)].m_arrAssignments, from, to);
    for (CStudent &student : m_arrStudents)
        moveEntry(student.GetGroup(group, m_nCurrentTerm)->m_arrAssignments, from, to);
}

void CClass::AddAttendDate(const CAttendMod &date)
{
    m_arrAttendDates.push_back(date);
    for (CStudent &student : m_arrStudents)
        student.m_arrAttendance.emplace_back();
}

void CClass::SetNames(const std::string &courseId, const std::string &className)
{
    m_strCourseID = courseId;
    m_strClassName = className;
}

// Names, teacher, credits, notes, m_nCurrentTerm and the last statistics stay.
void CClass::RemoveAll()
{
    m_arrTerms.clear();
    m_arrAttendDates.clear();
    m_arrStudents.clear();
    m_newerNotes = {};
    m_scale = {};
}

// Const because the results are mutable fields; each run overwrites the last, so read the texts
// before the next one.
void CClass::ComputeStatistics(short level, int index, int assignment) const
{
    TermLevel::computeStatistics(*this, m_nCurrentTerm, level, index, assignment);
}

namespace
{
std::string statisticText(float value)
{
    // -1 stands for no values; 87.5 gives "87.5%".
    return value == -1.0f ? "*" : formatOneDecimal(value) + "%";
}
} // namespace

std::string CClass::GetStatMinText() const
{
    return statisticText(m_fStatMin);
}

std::string CClass::GetStatMaxText() const
{
    return statisticText(m_fStatMax);
}

std::string CClass::GetStatAverageText() const
{
    return statisticText(m_fStatAverage);
}

int CClass::FindAttendDate(short day, short month, short year) const
{
    // AddAttendDate accepts a day twice, so the scan stops at the first match.
    for (size_t i = 0; i < m_arrAttendDates.size(); ++i) {
        const CAttendMod &date = m_arrAttendDates[i];
        if (date.m_nDay == day && date.m_nMonth == month && date.m_nYear == year)
            return static_cast<int>(i);
    }
    return -1;
}
