/*
 * Builds the report on one student as a web page and as plain text. BuildStudentReport formats the
 * average, the heading and the table rows once and passes them as a ReportContent to reportHtml
 * and reportText, so the two can differ only in layout. The rows hold unescaped text: escaping
 * belongs to the HTML side, and doing it earlier would put entities into the plain text.
 */
#include "studentreport.h"

#include "cclass.h"
#include "studentprintout.h"
#include "termlevel.h"

#include <algorithm>
#include <cstdio>

namespace
{
std::string tableStart(const PrintoutTexts &words);
const char *reportEnd = "</table></body></html>";

// One line of the table, with its numbers already formatted. Bold marks a category; the other rows
// are assignments or, at the year overview, terms.
struct Row {
    std::string name;
    bool bold = false;
    std::string weight;
    std::string mark;
    std::string note = {}; // a mark's status and comment, on a line of its own under it
};

// A missing average shows as "*", as everywhere else in Quillane.
std::string averageText(float value)
{
    // Any negative value counts as missing, while an average of 0 is a real one and prints as
    // "0.0".
    if (value < 0)
        return "*";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Counts UTF-8 characters by leaving out continuation bytes, those of the form 10xxxxxx: "Zoë" has
// 4 bytes and a width of 3. Counting bytes would shift the columns after accented names.
size_t displayWidth(const std::string &text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// Text wider than `width` comes back uncut. The comparison comes first because the widths are
// unsigned and the difference would wrap around.
std::string padded(const std::string &text, size_t width)
{
    return text + std::string(width > displayWidth(text) ? width - displayWidth(text) : 0, ' ');
}
} // namespace

// Reads each character of the source once, so the ampersand of an entity just written is not
// escaped again. The bytes of accented letters pass through unchanged.
std::string HtmlEscape(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // Written by number, as HTML 4 has no named entity for the apostrophe.
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

namespace
{
// Leaves the table open for the rows; reportEnd closes it along with the body and the page.
std::string tableStart(const PrintoutTexts &words)
{
    return "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"40%\">\n"
           "<tr>\n<td>" +
           HtmlEscape(words.name) + "</td><td>" + HtmlEscape(words.weight) + "</td><td>" +
           HtmlEscape(words.mark) + "</td></tr>\n";
}

// What a report says, before it is written as a web page or as plain text.
struct ReportContent {
    // The references point to arguments and local variables of BuildStudentReport, so a
    // ReportContent must not be kept beyond that call.
    const CStudent &student;
    const CClass &cls;
    const PrintoutTexts &words;
    const std::string &average;
    const std::string &level; // the term's name, or the year overview
    bool term;                // a term's report, whose assignments stand under their category
    const std::vector<Row> &rows;
};

std::string reportHtml(const ReportContent &c)
{
    const CStudent &student = c.student;
    std::string html = "<html><body><p><strong>" + HtmlEscape(student.m_strFirstName) + " " +
                       HtmlEscape(student.m_strLastName) + " (" + HtmlEscape(student.m_strID) +
                       ")</strong><br>\n" + HtmlEscape(c.cls.m_strClassName) + " ( " +
                       HtmlEscape(c.cls.m_strTeacher) + " )<br>\n" +
                       HtmlEscape(PrintoutTexts::fill(c.words.averageLine, {c.average})) +
                       "<br>\n" + HtmlEscape(c.level) + (c.term ? "</p><br>\n" : "<br></p>\n") +
                       tableStart(c.words);
    for (const Row &row : c.rows) {
        // Escaped before the bold tags go around it, since the tags themselves have to stay
        // markup.
        const std::string name = HtmlEscape(row.name);
        html += "<tr>\n<td>" + (row.bold ? "<b>" + name + "</b>" : name) + "</td><td>" +
                HtmlEscape(row.weight) + "</td><td>" + HtmlEscape(row.mark) + "</td>\n</tr>\n";
        // The note spans all three columns. Its indent uses non-breaking spaces because a browser
        // drops ordinary blanks at the start of a cell.
        if (!row.note.empty())
            html += "<tr>\n<td colspan=\"3\"><i>&nbsp;&nbsp;&nbsp;&nbsp;" + HtmlEscape(row.note) +
                    "</i></td>\n</tr>\n";
    }
    return html + reportEnd;
}

std::string reportText(const ReportContent &c)
{
    const CStudent &student = c.student;
    const PrintoutTexts &words = c.words;
    std::string text = student.m_strFirstName + " " + student.m_strLastName + " (" +
                       student.m_strID + ")\n" + c.cls.m_strClassName + " ( " + c.cls.m_strTeacher +
                       " )\n" + PrintoutTexts::fill(words.averageLine, {c.average}) + "\n" +
                       c.level + "\n\n";
    // The first pass finds the widest name, the second writes the lines. Rows that are not bold
    // count two more for their indent: with "Tests" as category and "Essay 1" as assignment the
    // width is 7 + 2 = 9, and the name column takes 11. The year overview reserves the two as
    // well, though its terms are not indented.
    size_t nameWidth = displayWidth(words.name);
    for (const Row &row : c.rows)
        nameWidth = std::max(nameWidth, displayWidth(row.name) + (row.bold ? 0 : 2));
    // Nine leaves four blanks after a weight of five characters; a longer heading widens the
    // column so that it stays apart from the next one.
    const size_t weightWidth = std::max<size_t>(9, displayWidth(words.weight) + 1);
    text +=
        padded(words.name, nameWidth + 2) + padded(words.weight, weightWidth) + words.mark + "\n";
    for (const Row &row : c.rows) {
        // Assignments stand indented under their category.
        const std::string name = (c.term && !row.bold ? "  " : "") + row.name;
        std::string mark = row.mark;
        // Takes off the blanks in front of a star, so that marks start at the left of their
        // column. A mark of blanks alone becomes empty.
        mark.erase(0, mark.find_first_not_of(' '));
        text += padded(name, nameWidth + 2) + padded(row.weight, weightWidth) + mark + "\n";
        if (!row.note.empty())
            text += "    " + row.note + "\n";
    }
    return text;
}
} // namespace

StudentReport BuildStudentReport(const PrintoutData &data, int position)
{
    const CClass &cls = *data.cls;
    const CStudent &student = cls.GetStudent(position);
    const PrintoutTexts &words = data.texts;
    // Uses the same column numbers as the printout's block: 3 for an average, t + 3 for term t, a
    // + 4 for assignment a.
    const auto grid = [&](int column, int group) {
        return words.number(TermLevel::shownCellText(student, column, cls, data.term,
                                                     static_cast<short>(group), data.percent, true,
                                                     data.scale));
    };
    const auto weight = [&](int value) { return words.number(StudentPrintout::WeightText(value)); };
    // Null both for term 0 and for a term without a definition; in either case the average, the
    // heading and the list of rows are those of the year overview.
    const CTermDefinition *term = data.term == 0 ? nullptr : cls.GetTermDefinition(data.term);
    const float averageValue =
        term ? student.GetTermAverage(cls, data.term) : student.GetYearAverage(cls);
    std::string average = words.number(averageText(averageValue));
    // A school's own scale: its grade beside the average (the letters stay as they were).
    if (!data.scale.isLetters() && averageValue >= 0)
        average += " (" + words.number(data.scale.text(averageValue)) + ")";
    const std::string level = term ? term->m_strName : words.yearOverview;

    std::vector<Row> rows;
    if (!term) {
        for (int t = 1; t < cls.GetTermCount(); ++t)
            rows.push_back({cls.GetTermDefinition(t)->m_strName, false,
                            weight(cls.GetTermDefinition(t)->m_nWeight), grid(t + 3, 0)});
    } else {
        for (unsigned value : data.items) {
            const int group = static_cast<int>(value);
            const CGroupDefinition *category = TermLevel::groupDefinition(cls, data.term, group);
            // The chosen items can name a group this term lacks; it is passed over without a row.
            if (group < 1 || !category)
                continue;
            rows.push_back(
                {category->m_strName, true, weight(category->m_nWeight), grid(3, group)});
            for (int a = 0; a < category->GetAssignmentCount(); ++a) {
                const CAssignDefinition &assignment =
                    category->m_arrAssignments[static_cast<size_t>(a)];
                std::string mark = grid(a + 4, group);
                // Null when the student has no such mark; the assignment still gets its row, with
                // an empty note and so no note line.
                const CAssignment *stored = student.GetAssignment(a, group, data.term);
                rows.push_back(
                    {assignment.m_strName, false, weight(assignment.m_nWeight),
                     mark == "*" ? "    *" : mark,
                     stored ? StudentPrintout::NoteText(*stored, words) : std::string()});
            }
        }
    }

    // The values are matched by position, so their order has to follow the members of
    // ReportContent.
    const ReportContent content{student, cls, words, average, level, term != nullptr, rows};
    return {reportHtml(content), reportText(content)};
}
