/*
 * Keeps a student's marks as a tree of terms, categories and assignments, and computes averages,
 * dropped marks and attendance totals from it. Positions in this tree are the same as in the
 * class's definitions, so a mark is matched with its maximum and weight by index alone. Whoever
 * adds or removes a term, category or assignment in the class must therefore do so at the same
 * place in every student. Averages build upward from category to term to year, and the grid's cell
 * texts and values are passed on to TermLevel with the class's current term.
 */
#include "cstudent.h"

#include "cclass.h"
#include "gradingscale.h"
#include "numbertext.h"
#include "positions.h"
#include "termlevel.h"
#include "weightedaverage.h"

#include <algorithm>
#include <atomic>

// The counter is atomic, so students made on different threads still get different keys. It is
// raised before use: the first key is 1. Copying a student copies the key and does not come here.
CStudent::Key CStudent::nextKey()
{
    static std::atomic<Key> last{0};
    return ++last;
}

// Null means that either the term or the category is missing; callers need not check the term
// first.
CGroup *CStudent::GetGroup(int group, int term)
{
    CTerm *t = at(m_arrTerms, term);
    return t ? at(t->m_arrGroups, group) : nullptr;
}

// Casting const away is sound here as the other overload changes nothing, and the result is const
// again. This keeps the lookup in one place.
const CGroup *CStudent::GetGroup(int group, int term) const
{
    return const_cast<CStudent *>(this)->GetGroup(group, term);
}

// Goes through GetGroup, so a gap at any of the three levels gives null.
CAssignment *CStudent::GetAssignment(int assignment, int group, int term)
{
    CGroup *g = GetGroup(group, term);
    return g ? at(g->m_arrAssignments, assignment) : nullptr;
}

const CAssignment *CStudent::GetAssignment(int assignment, int group, int term) const
{
    return const_cast<CStudent *>(this)->GetAssignment(assignment, group, term);
}

// `position` runs from 0 to the number of terms, the latter appending. Terms from that position on
// move up by one.
void CStudent::InsertTerm(CTerm term, int position)
{
    m_arrTerms.insert(m_arrTerms.begin() + position, std::move(term));
}

// Unlike the lookups, this and the other adding and removing methods index directly: the term, and
// the category where one is named, must exist already. A new branch is thus built from the term
// down.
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

// Later terms move down by one, so the class's definitions must lose the same position for the
// indexes to keep matching.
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

// Clears marks and attendance but leaves ID, names, contact data, notes and key, so this remains
// the same student.
void CStudent::RemoveAll()
{
    m_arrTerms.clear();
    m_arrAttendance.clear();
}

// Grades ---------------------------------------------------------------------------------

float CStudent::GetTermAverage(const CClass &cls) const
{
    return GetTermAverage(cls, cls.m_nCurrentTerm);
}

// Gives -1 when the class has no such term. A category the student lacks counts as one without an
// average.
float CStudent::GetTermAverage(const CClass &cls, int term) const
{
    const CTermDefinition *definition = cls.GetTermDefinition(term);
    if (!definition)
        return -1.0f;
    WeightedAverage average;
    // Position 0 is the overview, not a category with marks. A category without an average is left
    // out together with its weight: with weights 30 and 70 and averages 80 and -1, just 80 with
    // weight 30 is added, so missing marks do not count as zero.
    for (size_t g = 1; g < definition->m_arrGroups.size(); ++g) {
        const CGroup *group = GetGroup(static_cast<int>(g), term);
        const CGroupDefinition &groupDefinition = definition->m_arrGroups[g];
        const float value = group ? group->GetAverage(groupDefinition) : -1.0f;
        if (value != -1.0f)
            average.add(value, groupDefinition.m_nWeight);
    }
    return average.result();
}

// Weighs the term averages, not the single marks, so a term with few marks counts by its weight
// like any other. Term 0 is the year overview and is skipped, as is a term without an average.
float CStudent::GetYearAverage(const CClass &cls) const
{
    WeightedAverage average;
    for (int t = 1; t < cls.GetTermCount(); ++t) {
        const float value = GetTermAverage(cls, t);
        if (value != -1.0f)
            average.add(value, cls.m_arrTerms[static_cast<size_t>(t)].m_nWeight);
    }
    return average.result();
}

std::string CStudent::GetCellText(int column, const CClass &cls, short group, bool numbersOnly,
                                  bool percent, const GradingScale &scale) const
{
    return TermLevel::cellText(*this, column, cls, cls.m_nCurrentTerm, group, numbersOnly, percent,
                               scale);
}

std::string CStudent::GetShownCellText(int column, const CClass &cls, short group, bool numbersOnly,
                                       bool percent, const GradingScale &scale) const
{
    return TermLevel::shownCellText(*this, column, cls, cls.m_nCurrentTerm, group, numbersOnly,
                                    percent, scale);
}

const CAssignment *CStudent::GetMarkInColumn(int column, const CClass &cls, short group) const
{
    return TermLevel::markInColumn(*this, column, cls.m_nCurrentTerm, group);
}

std::optional<float> CStudent::GetCellValue(int column, const CClass &cls, short group,
                                            bool percent) const
{
    return TermLevel::cellValue(*this, column, cls, cls.m_nCurrentTerm, group, percent);
}

namespace
{

// What Drop Lowest and Drop Highest compare: the effective mark as a share of the assignment's
// maximum, so that 10 of 10 ranks above 20 of 50; by points where there is no maximum.
float dropRank(const CAssignment &mark, const CAssignDefinition &definition)
{
    const float points = mark.GetMark(definition);
    // Dividing is possible only where there is a maximum.
    return definition.HasMaximum() ? points / definition.m_fMaxPoints : points;
}

// Clears the first entered mark that `better` prefers over every other entered mark. When no
// mark is entered, the first mark is cleared all the same.
template <typename Better>
void dropMark(CStudent &student, int group, const CClass &cls, Better better)
{
    const int term = cls.m_nCurrentTerm;
    const CGroupDefinition *definition = cls.GetGroupDefinition(group);
    CGroup *marks = student.GetGroup(group, term);
    // Past this point the mark at position 0 exists, which the final clearing needs when no
    // entered mark is found and `pick` is still 0.
    if (!definition || !marks || definition->m_arrAssignments.empty() ||
        marks->m_arrAssignments.empty())
        return;
    bool found = false;
    float best = 0;
    size_t pick = 0;
    // The shorter of the two lists, so that the index is valid in both.
    const size_t count =
        std::min(definition->m_arrAssignments.size(), marks->m_arrAssignments.size());
    for (size_t a = 0; a < count; ++a) {
        const CAssignment &mark = marks->m_arrAssignments[a];
        const CAssignDefinition &assignment = definition->m_arrAssignments[a];
        if (mark.GetMark(assignment) <= -1.0f)
            continue; // not entered (or no number)
        const float rank = dropRank(mark, assignment);
        // The first entered mark is taken without a comparison, so the initial 0 in `best` has no
        // influence. The comparisons passed in are strict, which keeps the earlier of equal marks:
        // with ranks 0.8, 0.4, 0.4 DropLowest picks position 1.
        if (!found || better(rank, best)) {
            found = true;
            best = rank;
            pick = a;
        }
    }
    // The mark is emptied in place rather than erased; erasing would pull later marks under the
    // wrong assignments.
    marks->m_arrAssignments[pick].ClearMark();
}

} // namespace

void CStudent::DropLowest(int group, const CClass &cls)
{
    dropMark(*this, group, cls, [](float x, float best) { return x < best; });
}

void CStudent::DropHighest(int group, const CClass &cls)
{
    dropMark(*this, group, cls, [](float x, float best) { return x > best; });
}

// Any nonzero flag counts as one absence, whatever its value. An entry with both flags set is
// counted here and in ExcusedCount.
int CStudent::UnexcusedCount() const
{
    int count = 0;
    for (const CAttendance &entry : m_arrAttendance)
        count += entry.m_bUnexcused != 0;
    return count;
}

int CStudent::ExcusedCount() const
{
    int count = 0;
    for (const CAttendance &entry : m_arrAttendance)
        count += entry.m_bExcused != 0;
    return count;
}

// Adds up minutes, not occasions: entries of 5 and 10 give 15, and no entries give 0.
int CStudent::LateMinutes() const
{
    int minutes = 0;
    for (const CAttendance &entry : m_arrAttendance)
        minutes += entry.m_nLateMinutes;
    return minutes;
}
