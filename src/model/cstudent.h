#pragma once

#include "cattendance.h"
#include "cterm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CClass;
class GradingScale;

// One student and the student's mirror of the class's terms, categories and assignments.
class CStudent
{
public:
    CStudent() = default;
    CStudent(std::string id, std::string firstName)
        : m_strID(std::move(id)), m_strFirstName(std::move(firstName))
    {
    }

    // Which student this is while the program runs, whatever place the class gives it: what
    // the grid holds for a student (typed values not yet stored) holds on to this. A copy is
    // the same student; a student made anew, or read from a file, is another. Never written.
    using Key = std::uint64_t;
    Key key() const { return m_key; }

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

    // Averages in percent, -1 for none. The term average is of the class's current term.
    float GetTermAverage(const CClass &cls) const;
    float GetTermAverage(const CClass &cls, int term) const;
    float GetYearAverage(const CClass &cls) const;
    // Attendance totals over every date: unexcused and excused absences, minutes late.
    int UnexcusedCount() const;
    int ExcusedCount() const;
    int LateMinutes() const;

    // The text of one grid cell of this student: column 0 to 2 the ID and names, 3 the
    // average of the level, from 4 the terms, categories or marks of the level (the year
    // overview when the class's current term is 0, else the term's overview when `group` is
    // 0, else that category). Averages become letters unless `numbersOnly`; with `percent`
    // marks show as percentages (and as letters too, unless `numbersOnly`).
    std::string GetCellText(int column, const CClass &cls, short group, bool numbersOnly,
                            bool percent, const GradingScale &scale) const;
    // GetCellText, except that a mark the teacher marked excused or missing shows as "EX" or
    // "M": what the grid, the printouts, the reports and the exports show. Computations read
    // GetCellText or GetCellValue, where such marks are not entered or an entered 0.
    std::string GetShownCellText(int column, const CClass &cls, short group, bool numbersOnly,
                                 bool percent, const GradingScale &scale) const;
    // The mark behind a cell of a category's level, or none for any other cell.
    const CAssignment *GetMarkInColumn(int column, const CClass &cls, short group) const;
    // The value behind a cell from column 3 on, unrounded: an average, or a mark's points
    // (after cap and minimum; a percentage with `percent`); -1 where nothing is entered or
    // nothing can be computed; nothing for a column the level does not have.
    std::optional<float> GetCellValue(int column, const CClass &cls, short group,
                                      bool percent = false) const;

    // Clears the lowest (highest) entered mark of a category of the current term, marks
    // compared as shares of their maximum points (after cap and minimum); the first of equal
    // marks goes.
    void DropLowest(int group, const CClass &cls);
    void DropHighest(int group, const CClass &cls);

    std::string m_strNotes;
    std::string m_strPhoneWork;
    std::string m_strPhoneHome;
    std::string m_strParentEmail;
    std::string m_strParentName;
    std::string m_strLastName;
    mutable int m_nIndex = 0; // row in the display order: view state, never written to a file
    std::vector<CTerm> m_arrTerms;
    std::vector<CAttendance> m_arrAttendance;
    std::string m_strID;
    std::string m_strFirstName;

private:
    static Key nextKey();
    Key m_key = nextKey();
};
