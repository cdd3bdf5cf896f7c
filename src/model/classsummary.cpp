/*
 * Supplies the texts of a printed class table, page by page. PageColumns says which columns stand
 * on a page, and Header and Cell fill them from the same column numbers. The item columns show
 * terms when data.term is 0, the term's categories when data.group is 0, and otherwise the
 * category's assignments. The class keeps only its last statistics run, so Header starts the
 * matching run before it reads the three values.
 */
#include "classsummary.h"

#include "cclass.h"
#include "termlevel.h"

#include <algorithm>

namespace ClassSummary
{
namespace
{
// The three statistics lines of a header, from the class's last statistics run.
std::string statisticLines(const PrintoutData &data)
{
    // Average, minimum, maximum: the order of the labels that Header puts in column 0.
    const CClass &cls = *data.cls;
    return data.texts.number(cls.GetStatAverageText() + "\n" + cls.GetStatMinText() + "\n" +
                             cls.GetStatMaxText());
}

const CGroupDefinition *currentCategory(const PrintoutData &data)
{
    return TermLevel::groupDefinition(*data.cls, data.term, data.group);
}
} // namespace

int PageCount(size_t itemCount)
{
    // Page 1 has no items and the division rounds up: were itemsPerPage 10, 21 items would take 1
    // + 3 = 4 pages, and no items 1 page.
    return 1 + static_cast<int>((itemCount + itemsPerPage - 1) / itemsPerPage);
}

std::vector<int> PageColumns(int page, size_t itemCount)
{
    std::vector<int> columns;
    for (int column = 0; column < (page <= 1 ? fixedColumns : nameColumns); ++column)
        columns.push_back(column);
    if (page <= 1)
        return columns;
    const int count = static_cast<int>(itemCount);
    // Items start on page 2: with 10 to a page, page 3 takes items 10 to 19, and the count cuts
    // the last page short.
    for (int item = itemsPerPage * (page - 2); item < std::min(itemsPerPage * (page - 1), count);
         ++item)
        columns.push_back(fixedColumns + item);
    return columns;
}

std::string Title(const PrintoutData &data)
{
    const CClass &cls = *data.cls;
    return PrintoutTexts::fill(
        data.texts.title, {cls.m_strClassName, cls.m_strTeacher, std::to_string(cls.m_nCredits)});
}

std::string Subtitle(const PrintoutData &data)
{
    const CTermDefinition *term = data.cls->GetTermDefinition(data.term);
    // data.group is ignored at term 0, and a term that does not exist reads as the year overview
    // too.
    if (data.term == 0 || !term)
        return data.texts.yearOverview;
    if (data.group == 0)
        return term->m_strName + " - " + data.texts.overview;
    const CGroupDefinition *category = currentCategory(data);
    return term->m_strName + " - " + (category ? category->m_strName : std::string());
}

std::string Header(const PrintoutData &data, int column)
{
    const PrintoutTexts &words = data.texts;
    // Each header with statistics has four line breaks before them, so the values stand on the
    // fifth line, level with these labels.
    const std::string fixed[] = {words.studentId + "\n\n\n\n" + words.classAverage + "\n" +
                                     words.minimum + "\n" + words.maximum,
                                 words.firstName,
                                 words.lastName,
                                 words.totalUnexcused,
                                 words.totalExcused,
                                 words.totalLate};
    const CClass &cls = *data.cls;
    if (column < 6)
        return fixed[column];
    if (column == 6) {
        // Inside a category the average is that category's column of the term overview: group 2
        // gives index 1, which is overview column 5. Elsewhere -1 selects the Average column.
        TermLevel::computeStatistics(cls, data.term, 1,
                                     data.term != 0 && data.group != 0 ? data.group - 1 : -1, 0);
        return words.average + "\n\n\n\n" + statisticLines(data);
    }
    const size_t item = static_cast<size_t>(column - fixedColumns);
    if (item >= data.items.size())
        return {};
    const int value = static_cast<int>(data.items[item]);
    // A term at the year overview, a category at a term's overview: the column of the
    // overview that holds the item, as ComputeStatistics counts it.
    if (data.term == 0 || data.group == 0) {
        // At most one of the two pointers is set, so testing term below also tells which kind of
        // item this is.
        const CTermDefinition *term = data.term == 0 ? cls.GetTermDefinition(value) : nullptr;
        const CGroupDefinition *category =
            data.term == 0 ? nullptr : TermLevel::groupDefinition(cls, data.term, value);
        if (!term && !category)
            return {};
        // value - 1 plus the 4 that ComputeStatistics adds is value + 3, the grid column Cell
        // reads for the same item.
        TermLevel::computeStatistics(cls, data.term, data.term == 0 ? 0 : 1, value - 1, 0);
        return (term ? term->m_strName : category->m_strName) + "\n" +
               std::to_string(term ? term->m_nWeight : category->m_nWeight) + "%\n\n\n" +
               statisticLines(data);
    }
    const CGroupDefinition *category = currentCategory(data);
    // Items count assignments from 1, the definition's list from 0.
    const CAssignDefinition *assignment = category ? category->GetAssignment(value - 1) : nullptr;
    if (!assignment)
        return {};
    // The level must be neither 0 nor 1 for the marks of a single assignment to be used.
    TermLevel::computeStatistics(cls, data.term, 2, data.group, value - 1);
    return assignment->m_strName + "\n" + assignment->m_strDate + "\n" +
           std::to_string(assignment->m_nWeight) + "%\n\n" + statisticLines(data);
}

std::string Cell(const PrintoutData &data, int row, int column)
{
    if (row < 0 || static_cast<size_t>(row) >= data.students.size())
        return {};
    const CClass &cls = *data.cls;
    // Rows index data.students, which holds positions in the class, so the printed order can
    // differ from the stored one.
    const CStudent &student = cls.GetStudent(data.students[static_cast<size_t>(row)]);
    const auto text = [&](int gridColumn) {
        const std::string shown = TermLevel::shownCellText(student, gridColumn, cls, data.term,
                                                           static_cast<short>(data.group),
                                                           data.percent, true, data.scale);
        // Grid columns 0 to 2 are the id and names, which are not put through number().
        return gridColumn >= 3 ? data.texts.number(shown) : shown;
    };
    switch (column) {
    case 0:
    case 1:
    case 2:
        return text(column);
    case 3:
        // The three totals have no grid column; they come straight from the student.
        return std::to_string(student.UnexcusedCount());
    case 4:
        return std::to_string(student.ExcusedCount());
    case 5:
        return std::to_string(student.LateMinutes());
    case 6:
        // The totals push the average to printed column 6, while in the grid it follows the names
        // as column 3.
        return text(3);
    default:
        break;
    }
    const size_t item = static_cast<size_t>(column - fixedColumns);
    // An item of 2 reads grid column 5; a column past the items stays empty, as in Header.
    return item < data.items.size() ? text(static_cast<int>(data.items[item]) + 3) : std::string();
}
} // namespace ClassSummary
