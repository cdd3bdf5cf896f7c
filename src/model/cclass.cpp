#include "cclass.h"

#include "letterscale.h"
#include "numbertext.h"
#include "positions.h"
#include "texts.h"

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

void CClass::RemoveStudent(int position)
{
    m_arrStudents.erase(m_arrStudents.begin() + position);
}

void CClass::AddTerm()
{
    m_arrTerms.emplace_back();
    for (CStudent &student : m_arrStudents)
        student.AddTerm(CTerm());
}

void CClass::InsertTerm(int position)
{
    CTermDefinition term;
    term.m_arrGroups.emplace_back(texts::overview);
    m_arrTerms.insert(m_arrTerms.begin() + position, std::move(term));
    for (CStudent &student : m_arrStudents) {
        CTerm entry;
        entry.m_arrGroups.emplace_back();
        student.InsertTerm(std::move(entry), position);
    }
}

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
    return const_cast<CClass *>(this)->GetTermDefinition(position);
}

void CClass::AddGroup()
{
    currentTerm().m_arrGroups.emplace_back();
    for (CStudent &student : m_arrStudents)
        student.AddGroup(CGroup(), m_nCurrentTerm);
}

void CClass::RemoveGroup(int position)
{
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

void CClass::RemoveAll()
{
    m_arrTerms.clear();
    m_arrAttendDates.clear();
    m_arrStudents.clear();
    m_newerNotes = {};
    m_scale = {};
}

void CClass::ComputeStatistics(short level, int index, int assignment) const
{
    m_fStatAverage = 0;
    m_fStatMin = 10000;
    m_fStatMax = 0;
    m_fStatMode = 0;
    m_fStatMedian = 0;
    const bool overview = level == 0 || level == 1;
    // Positions far outside the lists name no column (and must not overflow).
    const long long wide = (overview ? static_cast<long long>(index) : assignment) + 4;
    if (wide < 0 || wide > 1'000'000) {
        m_fStatAverage = m_fStatMin = m_fStatMax = m_fStatMode = m_fStatMedian = -1;
        return;
    }
    const int column = static_cast<int>(wide);
    const auto group = static_cast<short>(overview ? 0 : index);
    const GradingScale scale; // unused: statistics ask for numbers only

    float sum = 0;
    int count = 0;
    for (const CStudent &student : m_arrStudents) {
        const std::string text = student.GetCellText(column, *this, group, true, true, scale);
        if (text == "*")
            continue;
        const auto value = static_cast<float>(leadingNumber(text));
        if (value < m_fStatMin)
            m_fStatMin = value;
        if (m_fStatMax < value)
            m_fStatMax = value;
        sum = static_cast<float>(static_cast<double>(sum) + value);
        ++count;
    }
    if (count == 0 || sum == 0.0f) {
        m_fStatAverage = m_fStatMin = m_fStatMax = m_fStatMode = m_fStatMedian = -1;
        return;
    }
    m_fStatAverage = static_cast<float>(static_cast<double>(sum) / count);
}

namespace
{
std::string statisticText(float value)
{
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
    for (size_t i = 0; i < m_arrAttendDates.size(); ++i) {
        const CAttendMod &date = m_arrAttendDates[i];
        if (date.m_nDay == day && date.m_nMonth == month && date.m_nYear == year)
            return static_cast<int>(i);
    }
    return -1;
}
