#pragma once

#include "cattendmod.h"
#include "cstudent.h"
#include "ctermdefinition.h"
#include "gradingscale.h"
#include "marknote.h"

#include <string>
#include <vector>

// The class: root of a gradebook. Term 0 is the "Year Overview" and category 0 of every term
// its "Overview". Every structural operation changes the definitions and every student's
// mirror at the same position, so that a student always has one entry per definition.
class CClass
{
public:
    CStudent &AddStudent(const std::string &id, const std::string &firstName);
    void RemoveStudent(int position);
    CStudent &GetStudent(int position) { return m_arrStudents[static_cast<size_t>(position)]; }
    const CStudent &GetStudent(int position) const
    {
        return m_arrStudents[static_cast<size_t>(position)];
    }
    int GetStudentCount() const { return static_cast<int>(m_arrStudents.size()); }

    void AddTerm();
    void InsertTerm(int position);
    void RemoveTerm(int position);
    void MoveTerm(int from, int to);
    // None for a position outside the list.
    CTermDefinition *GetTermDefinition(int position);
    const CTermDefinition *GetTermDefinition(int position) const;
    int GetTermCount() const { return static_cast<int>(m_arrTerms.size()); }

    // Categories and assignments of the current term (m_nCurrentTerm).
    void AddGroup();
    void RemoveGroup(int position);
    void MoveGroup(int from, int to);
    CGroupDefinition *GetGroupDefinition(int position);
    const CGroupDefinition *GetGroupDefinition(int position) const;
    int GetGroupCount() const;

    CAssignDefinition &AddAssignment(const std::string &aux, const std::string &name, int group);
    void RemoveAssignment(int assignment, int group);
    void MoveAssignment(int group, int from, int to);

    // Appends an attendance date and an empty attendance entry for every student.
    void AddAttendDate(const CAttendMod &date);
    // The position of the first attendance date on that day, or -1.
    int FindAttendDate(short day, short month, short year) const;

    // Minimum, maximum and average over the class of one column, as percentages: level 0 or
    // 1 takes the overview column `index` + 4 (so -1 is the Average column), any other level
    // the marks of assignment `assignment` of category `index` of the current term. The
    // results go into the statistics fields; -1 in all of them when there were no values.
    void ComputeStatistics(short level, int index, int assignment) const;
    std::string GetStatMinText() const;
    std::string GetStatMaxText() const;
    std::string GetStatAverageText() const;

    void SetNames(const std::string &courseId, const std::string &className);
    void RemoveAll();

    std::string m_strNotes;
    // Results of the last statistics run; never saved.
    mutable float m_fStatMin = -1.0f;     // results of ComputeStatistics
    mutable float m_fStatMax = -1.0f;     // results of ComputeStatistics
    mutable float m_fStatMedian = -1.0f;  // results of ComputeStatistics
    mutable float m_fStatMode = -1.0f;    // results of ComputeStatistics
    mutable float m_fStatAverage = -1.0f; // results of ComputeStatistics
    int m_nCredits = 0;
    std::string m_strTeacher = "Your Name";
    // The term the term-level methods read: view state, not part of the records (never
    // written to a file), so it may be set on read-only records.
    mutable int m_nCurrentTerm = 0;
    std::vector<CAttendMod> m_arrAttendDates;
    std::vector<CStudent> m_arrStudents;
    std::string m_strClassName;
    std::string m_strCourseID;
    std::vector<CTermDefinition> m_arrTerms;
    // What a newer Quillane added to the notes block, kept to be written back (file-format.md).
    NewerNotes m_newerNotes;
    // How averages become grades (gradingscale.h); kept in the notes block unless letters.
    GradingScale m_scale;

private:
    CTermDefinition &currentTerm() { return m_arrTerms[static_cast<size_t>(m_nCurrentTerm)]; }
};
