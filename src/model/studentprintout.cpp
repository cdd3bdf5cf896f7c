/*
 * Lays out the block of lines for one student and works out how such blocks fall onto pages. Block
 * builds the lines as styled text pieces, BlockHeight counts them ahead without building them, and
 * Plan turns that height into block rows, students and pages. Block and BlockHeight follow the
 * same rules for what takes a line, so a line added to one has to be counted in the other. Term 0
 * in PrintoutData selects the year overview.
 */
#include "studentprintout.h"

#include "cclass.h"
#include "numbertext.h"
#include "printoutstyle.h"
#include "termlevel.h"

#include <algorithm>
#include <cstdio>

namespace StudentPrintout
{
namespace
{
using namespace PrintoutStyle;

// Column 3 holds an average, column t + 3 the average of term t at the year overview, and column a
// + 4 the mark of assignment a, counted from 0. Term 1 and the first assignment therefore both use
// column 4; data.term tells them apart.
std::string markText(const PrintoutData &data, const CStudent &student, int column, int group)
{
    std::string text =
        TermLevel::shownCellText(student, column, *data.cls, data.term, static_cast<short>(group),
                                 data.percent, true, data.scale);
    return text == "*" ? "    *" : data.texts.number(text);
}

// Weight and mark are both right-aligned in the same cell, so these trailing blanks are all that
// keeps them apart: the weight ends 23 blanks before the right edge, the mark 10.
const std::string weightGap(23, ' ');
const std::string markGap(10, ' ');

// Formats the weight itself but takes `mark` as finished text, normally from markText.
Line itemLine(const PrintoutData &data, const std::string &name, unsigned nameStyle, int weight,
              const std::string &mark)
{
    return Line{{{name, nameStyle},
                 {data.texts.number(WeightText(weight)) + weightGap, Right},
                 {mark + markGap, Right}}};
}
// How many note lines the student's block has for the chosen categories.
int noteLines(const PrintoutData &data, const CStudent &student)
{
    // Goes through the marks stored for the student, while Block goes through the category's
    // assignments; both use HasNote() to decide on a note line.
    int lines = 0;
    for (unsigned value : data.items)
        if (const CGroup *marks = student.GetGroup(static_cast<int>(value), data.term);
            marks && value >= 1)
            for (const CAssignment &mark : marks->m_arrAssignments)
                lines += mark.HasNote() ? 1 : 0;
    return lines;
}
} // namespace

std::string NoteText(const CAssignment &mark, const PrintoutTexts &words)
{
    // The colon is added only after a status text: "Excused: ill", but plain "ill" for a mark with
    // a comment alone.
    const MarkStatus status = mark.GetStatus();
    std::string text = status == MarkStatus::Excused   ? words.excused
                       : status == MarkStatus::Missing ? words.missing
                       : status == MarkStatus::Late    ? words.late
                                                       : "";
    if (!mark.GetComment().empty())
        text += (text.empty() ? "" : ": ") + mark.GetComment();
    return text;
}

std::string WeightText(int weight)
{
    // Each further digit before the point costs one decimal: 25 becomes "25.00" and 100 becomes
    // "100.0". From 1000 on there is no decimal and no point, so 1500 takes four characters. Zero
    // and negative weights get three decimals.
    const char *format = weight >= 1000  ? "%.f"
                         : weight >= 100 ? "%.1f"
                         : weight >= 10  ? "%.2f"
                                         : "%.3f";
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(weight));
    return text;
}

std::vector<Line> Block(const PrintoutData &data, int position)
{
    const CClass &cls = *data.cls;
    const CStudent &student = cls.GetStudent(position);
    std::vector<Line> lines;
    lines.push_back(Line{{{"  Quillane", Plain}}});
    lines.push_back(Line{{{"  " + student.m_strFirstName + " " + student.m_strLastName + " (" +
                               student.m_strID + ")",
                           Bold | Plain}}});
    lines.push_back(Line{{{"  " + cls.m_strClassName + " ( " + cls.m_strTeacher + " )", Plain}}});
    // The average line keeps a missing average as "*", followed by the percent sign.
    std::string average = data.texts.number(TermLevel::cellText(student, 3, cls, data.term, 0,
                                                                data.percent, true, data.scale)) +
                          "%";
    // A school's own scale: the average as a number, its grade beside it.
    if (!data.scale.isLetters()) {
        // A cell without a value is folded into -1, the mark for no average, so that one test
        // below covers both.
        const float value =
            TermLevel::cellValue(student, 3, cls, data.term, 0, true).value_or(-1.0f);
        average = data.texts.number(value == -1.0f ? "*" : formatOneDecimal(value)) + "%";
        // The grade is left off when the printout is set to percent.
        if (value != -1.0f && !data.percent)
            average += " (" + data.texts.number(data.scale.text(value)) + ")";
    }
    lines.push_back(
        Line{{{"  " + PrintoutTexts::fill(data.texts.averageLine, {average}), Bold | Plain}}});
    const CTermDefinition *term = cls.GetTermDefinition(data.term);
    lines.push_back(
        Line{{{"  " + (data.term == 0 || !term ? data.texts.yearOverview : term->m_strName),
               Bold | Plain}}});
    lines.push_back(Line{{{data.texts.name, Plain},
                          {data.texts.weight + "     " + data.texts.mark + "        ", Right}},
                         8});

    if (data.term == 0) {
        // Index 0 is the year itself, so the terms start at 1.
        for (int t = 1; t < cls.GetTermCount(); ++t)
            lines.push_back(itemLine(data, cls.GetTermDefinition(t)->m_strName, Plain,
                                     cls.GetTermDefinition(t)->m_nWeight,
                                     markText(data, student, t + 3, 0)));
        return lines;
    }
    for (unsigned value : data.items) {
        const int group = static_cast<int>(value);
        const CGroupDefinition *category = TermLevel::groupDefinition(cls, data.term, group);
        // BlockHeight leaves out the same groups, so a skipped one takes no room.
        if (group < 1 || !category)
            continue;
        lines.push_back(itemLine(data, category->m_strName, Bold | Plain, category->m_nWeight,
                                 markText(data, student, 3, group)));
        for (int a = 0; a < category->GetAssignmentCount(); ++a) {
            const CAssignDefinition &assignment =
                category->m_arrAssignments[static_cast<size_t>(a)];
            lines.push_back(itemLine(data, assignment.m_strName + "(" + assignment.m_strDate + ")",
                                     Plain, assignment.m_nWeight,
                                     markText(data, student, a + 4, group)));
            // The assignment has its line for every student, with or without a mark; the note line
            // depends on the student's own mark and is what makes blocks differ in length.
            if (const CAssignment *mark = student.GetAssignment(a, group, data.term);
                mark && mark->HasNote())
                lines.push_back(Line{{{"    " + NoteText(*mark, data.texts), Italic | Plain}}});
        }
        // Follows the last category too, and is one of the two lines BlockHeight adds to a
        // category's assignments.
        lines.push_back(Line{});
    }
    return lines;
}

int BlockHeight(const PrintoutData &data)
{
    const CClass &cls = *data.cls;
    if (data.term == 0)
        return 6 + std::max(0, cls.GetTermCount() - 1);
    // The six lines Block writes before the first category. With categories of 3 and 4 assignments
    // and at most 2 notes for a student, the height is 6 + 5 + 6 + 2 = 19.
    int height = 6;
    for (unsigned value : data.items)
        if (const CGroupDefinition *category =
                TermLevel::groupDefinition(cls, data.term, static_cast<int>(value));
            category && value >= 1)
            height += category->GetAssignmentCount() + 2;
    // The largest count among the students, not the sum, as all blocks share one height.
    int notes = 0;
    for (int position : data.students)
        notes = std::max(notes, noteLines(data, cls.GetStudent(position)));
    return height + notes;
}

// For a block height of 19 and 50 table rows, a block row takes 20 lines, so 2 block rows and 6
// students fit on a page; 13 students need (13 + 5) / 6 = 3 pages, and none need 0.
PagePlan Plan(int blockHeight, int tableRows, size_t studentCount)
{
    PagePlan plan;
    const int rowHeight = std::max(blockHeight, 1) + 1; // the empty line above each block row
    // At least one block row even when the block is too tall, which also keeps the division by
    // studentsPerPage below from dividing by zero.
    plan.blockRowsPerPage = std::max(1, tableRows / rowHeight);
    plan.blockTallerThanPage = rowHeight > tableRows;
    plan.studentsPerPage = blocksPerRow * plan.blockRowsPerPage;
    plan.pages = static_cast<int>((studentCount + static_cast<size_t>(plan.studentsPerPage) - 1) /
                                  static_cast<size_t>(plan.studentsPerPage));
    return plan;
}
} // namespace StudentPrintout
