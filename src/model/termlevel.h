#pragma once

#include <optional>
#include <string>

class CAssignment;
class CClass;
class CGroupDefinition;
class CStudent;
class GradingScale;

// The grid's cells and statistics at a term the caller names (0: the year overview), whatever
// the class's current term is: what the printouts, reports, graphs and exports show of a term.
// They never read nor write CClass::m_nCurrentTerm; the records' methods of the same meaning
// (CStudent::GetCellText, CClass::ComputeStatistics...) are these at the current term.
namespace TermLevel
{
// Category `position` of term `term`, and how many the term has; none (0) outside the lists.
const CGroupDefinition *groupDefinition(const CClass &cls, int term, int position);
int groupCount(const CClass &cls, int term);

// CStudent::GetCellText, GetShownCellText, GetMarkInColumn and GetCellValue at term `term`.
std::string cellText(const CStudent &student, int column, const CClass &cls, int term, short group,
                     bool numbersOnly, bool percent, const GradingScale &scale);
std::string shownCellText(const CStudent &student, int column, const CClass &cls, int term,
                          short group, bool numbersOnly, bool percent, const GradingScale &scale);
const CAssignment *markInColumn(const CStudent &student, int column, int term, short group);
std::optional<float> cellValue(const CStudent &student, int column, const CClass &cls, int term,
                               short group, bool percent = false);

// CClass::ComputeStatistics at term `term`: level 0 or 1 is the term's overview (the year
// overview at term 0), any other level category `index` of the term. The results go into the
// class's statistics fields.
void computeStatistics(const CClass &cls, int term, short level, int index, int assignment);

// CClass::AddGroup at term `term`: a category at the end of the term, and its entry in every
// student's mirror.
void addGroup(CClass &cls, int term);
} // namespace TermLevel
