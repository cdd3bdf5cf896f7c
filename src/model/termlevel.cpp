/*
 * Works out what a grid cell holds for a student at a given term and category, and reduces a
 * column to class statistics. At the centre is cellValue, which gives the number behind a cell;
 * cellText turns it into a number or a letter, shownCellText lets a mark's status take its place,
 * and computeStatistics reads the texts of cellText back as numbers. Term 0 is the year overview
 * and category 0 a term's overview, so one column number means different things at different
 * levels. A value of -1 stands for a cell that exists but has no value.
 */
#include "termlevel.h"

#include "cclass.h"
#include "gradingscale.h"
#include "numbertext.h"

namespace TermLevel
{
namespace
{

// -1 is a marker that a float holds exactly, so comparing for equality is enough.
std::string valueText(float value)
{
    return value == -1.0f ? "*" : formatOneDecimal(value);
}

std::string letterText(float value, const GradingScale &scale)
{
    return scale.text(value);
}

} // namespace

// The pointer goes into the class's own list and is not the caller's to free.
const CGroupDefinition *groupDefinition(const CClass &cls, int term, int position)
{
    const CTermDefinition *definition = cls.GetTermDefinition(term);
    if (!definition || position < 0 ||
        static_cast<size_t>(position) >= definition->m_arrGroups.size())
        return nullptr;
    return &definition->m_arrGroups[static_cast<size_t>(position)];
}

int groupCount(const CClass &cls, int term)
{
    const CTermDefinition *definition = cls.GetTermDefinition(term);
    return definition ? static_cast<int>(definition->m_arrGroups.size()) : 0;
}

// Columns 0 to 2 are the student's identity and column 3 is the average. Column 5 is term 2 in the
// year overview, category 2 in a term's overview and assignment 1 (counted from 0) inside a
// category.
std::string cellText(const CStudent &student, int column, const CClass &cls, int term, short group,
                     bool numbersOnly, bool percent, const GradingScale &scale)
{
    switch (column) {
    case 0:
        return student.m_strID;
    case 1:
        return student.m_strFirstName;
    case 2:
        return student.m_strLastName;
    default:
        break;
    }
    if (column < 0)
        return "ERROR";
    const bool markColumn = term != 0 && group != 0 && column >= 4;
    // Marks shown as points take their text from the mark itself, so `numbersOnly` and the scale
    // have no effect on them; as percentages they go through cellValue like the averages.
    if (markColumn && !percent) {
        const CGroupDefinition *category = groupDefinition(cls, term, group);
        const CAssignDefinition *definition =
            category ? category->GetAssignment(column - 4) : nullptr;
        const CAssignment *mark = student.GetAssignment(column - 4, group, term);
        return definition && mark ? mark->GetText(*definition) : "ERROR";
    }
    const std::optional<float> value = cellValue(student, column, cls, term, group, percent);
    if (!value)
        return "ERROR";
    // Only the number form turns -1 into "*"; the scale is handed the -1 as it is.
    return numbersOnly ? valueText(*value) : letterText(*value, scale);
}

// The status is looked at first because cellText does not check it. computeStatistics calls
// cellText directly, so "EX" and "M" do not come up there.
std::string shownCellText(const CStudent &student, int column, const CClass &cls, int term,
                          short group, bool numbersOnly, bool percent, const GradingScale &scale)
{
    if (const CAssignment *mark = markInColumn(student, column, term, group)) {
        const MarkStatus status = mark->GetStatus();
        if (status == MarkStatus::Excused)
            return "EX";
        if (status == MarkStatus::Missing)
            return "M";
    }
    return cellText(student, column, cls, term, group, numbersOnly, percent, scale);
}

const CAssignment *markInColumn(const CStudent &student, int column, int term, short group)
{
    if (term == 0 || group == 0 || column < 4)
        return nullptr;
    return student.GetAssignment(column - 4, group, term);
}

// Two results mean different things: nullopt says the column names nothing here, which cellText
// shows as "ERROR", while -1 says the column exists but has no value. `percent` matters only for
// assignment columns.
std::optional<float> cellValue(const CStudent &student, int column, const CClass &cls, int term,
                               short group, bool percent)
{
    const bool yearLevel = term == 0;
    const bool termLevel = !yearLevel && group == 0;
    if (column == 3) {
        if (yearLevel)
            return student.GetYearAverage(cls);
        if (termLevel)
            return student.GetTermAverage(cls, term);
        const CGroupDefinition *definition = groupDefinition(cls, term, group);
        const CGroup *marks = student.GetGroup(group, term);
        return definition && marks ? marks->GetAverage(*definition) : -1.0f;
    }
    if (column < 3)
        return std::nullopt;
    if (yearLevel) {
        // The count includes position 0, the year overview: with a count of 3, columns 4 and 5 are
        // terms 1 and 2, and column 6 is refused.
        if (column - 3 >= cls.GetTermCount())
            return std::nullopt;
        return student.GetTermAverage(cls, column - 3);
    }
    if (termLevel) {
        const CGroupDefinition *definition = groupDefinition(cls, term, column - 3);
        const CGroup *marks = student.GetGroup(column - 3, term);
        // A category the class lacks is no column at all; one that only the student's records lack
        // is a column without a value.
        if (!definition)
            return std::nullopt;
        return marks ? marks->GetAverage(*definition) : -1.0f;
    }
    const CGroupDefinition *category = groupDefinition(cls, term, group);
    const CAssignDefinition *definition = category ? category->GetAssignment(column - 4) : nullptr;
    const CAssignment *mark = student.GetAssignment(column - 4, group, term);
    if (!definition || !mark)
        return std::nullopt;
    const float points = mark->GetMark(*definition);
    if (!percent)
        return points;
    // An assignment worth 0 points has no percentage.
    if (points == -1.0f || !definition->HasMaximum())
        return -1.0f;
    // 17 points out of 20 give 85. The division is done in double and narrowed once at the end.
    return static_cast<float>(static_cast<double>(points) / definition->m_fMaxPoints * 100.0);
}

// In an overview `index` 0 is column 4, the first term or category, and -1 is the average column;
// inside a category `assignment` plays that part and `index` picks the category.
void computeStatistics(const CClass &cls, int term, short level, int index, int assignment)
{
    cls.m_fStatAverage = 0;
    cls.m_fStatMin = 10000;
    cls.m_fStatMax = 0;
    cls.m_fStatMode = 0;
    cls.m_fStatMedian = 0;
    const bool overview = level == 0 || level == 1;
    // Positions far outside the lists name no column (and must not overflow).
    const long long wide = (overview ? static_cast<long long>(index) : assignment) + 4;
    if (wide < 0 || wide > 1'000'000) {
        cls.m_fStatAverage = cls.m_fStatMin = cls.m_fStatMax = cls.m_fStatMode = cls.m_fStatMedian =
            -1;
        return;
    }
    const int column = static_cast<int>(wide);
    const auto group = static_cast<short>(overview ? 0 : index);
    const GradingScale scale; // unused: statistics ask for numbers only

    float sum = 0;
    int count = 0;
    for (const CStudent &student : cls.m_arrStudents) {
        // Marks are taken as percentages, so assignments with different maximums compare. Going
        // through the text means the statistics use the one-decimal figures, not the unrounded
        // ones.
        const std::string text = cellText(student, column, cls, term, group, true, true, scale);
        // Students without a value are left out of the count too: 80, "*" and 90 average to 170 /
        // 2 = 85.
        if (text == "*")
            continue;
        const auto value = static_cast<float>(leadingNumber(text));
        if (value < cls.m_fStatMin)
            cls.m_fStatMin = value;
        if (cls.m_fStatMax < value)
            cls.m_fStatMax = value;
        // The sum drops back to single precision after each addition; keeping it in double could
        // change the last digits of the average.
        sum = static_cast<float>(static_cast<double>(sum) + value);
        ++count;
    }
    // Without this exit an empty column would divide by zero and keep the starting minimum of
    // 10000.
    if (count == 0 || sum == 0.0f) {
        cls.m_fStatAverage = cls.m_fStatMin = cls.m_fStatMax = cls.m_fStatMode = cls.m_fStatMedian =
            -1;
        return;
    }
    cls.m_fStatAverage = static_cast<float>(static_cast<double>(sum) / count);
}

// `term` must be an existing position, as it is used as an index directly. Definition and student
// entries have to grow together, because cellValue looks up both at the same position.
void addGroup(CClass &cls, int term)
{
    cls.m_arrTerms[static_cast<size_t>(term)].m_arrGroups.emplace_back();
    for (CStudent &student : cls.m_arrStudents)
        student.AddGroup(CGroup(), term);
}
} // namespace TermLevel
