/*
 * Turns one term of a class into rows of export fields and writes such rows as CSV.
 * BuildTermExport puts a title, an empty row and three heading rows before one row for each
 * student, and walks the same category list for headings and students so that the columns line up.
 * The CSV uses just a field's text and its number flag; the exact value, status and comment stay
 * behind in the rows.
 */
#include "termexport.h"

#include "cclass.h"
#include "termlevel.h"

#include <charconv>

namespace
{
// Not flagged as a number, which makes the field subject to csvField's check for formulas.
ExportField text(std::string value)
{
    return {std::move(value), false};
}
// The flag is set whatever the text holds, so "EX" is flagged too; `exact` is filled only when the
// text is a number and a value was given.
ExportField number(std::string value, std::optional<float> exact = std::nullopt)
{
    ExportField field{std::move(value), true};
    double parsed = 0;
    const char *end = field.text.data() + field.text.size();
    // The whole text has to parse: "81.6" does, while "M" or a number with something after it does
    // not.
    const bool numeric =
        !field.text.empty() && std::from_chars(field.text.data(), end, parsed).ptr == end;
    // A value of -1 means there is none, and `exact` stays empty.
    if (numeric && exact && *exact != -1.0f) {
        // The shortest decimal that reads back as the same float, as a double: 81.6 stays
        // 81.6 rather than becoming 81.59999847.
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, *exact);
        double value = 0;
        std::from_chars(digits, written.ptr, value);
        field.exact = value;
    }
    return field;
}

// A mark as the grid shows it ("EX" and "M" for the statuses), with its value and its notes.
ExportField markField(const CStudent &student, const CClass &cls, int term, int column, int group,
                      bool numbersOnly, const GradingScale &scale)
{
    const auto level = static_cast<short>(group);
    ExportField field = number(
        TermLevel::shownCellText(student, column, cls, term, level, numbersOnly, false, scale),
        TermLevel::cellValue(student, column, cls, term, level, false));
    if (const CAssignment *mark = TermLevel::markInColumn(student, column, term, level)) {
        field.status = mark->GetStatus();
        field.comment = mark->GetComment();
        // "M" does not parse, so number() has left `exact` empty; the zero a missing mark counts
        // as is set here. An excused mark stays without a value.
        if (field.status == MarkStatus::Missing)
            field.exact = 0.0;
    }
    return field;
}

// The apostrophe goes in before the quoting, so it ends up inside the quotes: =A,B becomes
// "'=A,B". Numbers are exempt, or a negative one would turn into text.
std::string csvField(const ExportField &field)
{
    std::string value = field.text;
    // Spreadsheets run such texts as formulas.
    if (!field.number && !value.empty() &&
        std::string_view("=+-@\t\r").find(value[0]) != std::string_view::npos)
        value.insert(value.begin(), '\'');
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char ch : value) {
        // A quote inside a quoted field is doubled; a single one would end the field.
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}
} // namespace

std::vector<ExportRow> BuildTermExport(const CClass &cls, int term, bool numbersOnly,
                                       const GradingScale &scale)
{
    std::vector<const CGroupDefinition *> categories;
    // Group 0 stands for the term as a whole, so categories[g] is group g + 1.
    for (int g = 1; g < TermLevel::groupCount(cls, term); ++g)
        categories.push_back(TermLevel::groupDefinition(cls, term, g));

    std::vector<ExportRow> rows;
    rows.push_back({text(cls.m_strClassName), text(""), text(""), text("Exported From Quillane")});
    rows.push_back({text("")});
    ExportRow names = {text("Student ID"), text("First Name"), text("Last Name"), text("Average")};
    ExportRow dates = {text("Date"), text(""), text(""), text("")};
    ExportRow weights = {text("Weight"), text(""), text(""), text("")};
    for (const CGroupDefinition *category : categories) {
        // A category takes three columns, an empty one, its name and its average, and then one for
        // each assignment. With categories of 2 and 3 assignments a row has 4 + 5 + 6 = 15 fields.
        // The three heading rows and the student rows must all keep to this.
        names.insert(names.end(), {text(""), text(category->m_strName), text("Average")});
        dates.insert(dates.end(), {text(""), text(category->m_strName), text("")});
        weights.insert(weights.end(), {text(""), text(category->m_strName), text("")});
        for (const CAssignDefinition &assignment : category->m_arrAssignments) {
            names.push_back(text(assignment.m_strName));
            dates.push_back(text(assignment.m_strDate));
            weights.push_back(number(std::to_string(assignment.m_nWeight)));
        }
    }
    rows.push_back(std::move(names));
    rows.push_back(std::move(dates));
    rows.push_back(std::move(weights));

    for (const CStudent &student : cls.m_arrStudents) {
        // Serves the student's details and the averages; marks go through markField, which adds
        // status and comment.
        const auto cell = [&](int column, int group) {
            return TermLevel::cellText(student, column, cls, term, static_cast<short>(group),
                                       numbersOnly, false, scale);
        };
        const auto value = [&](int column, int group) {
            return TermLevel::cellValue(student, column, cls, term, static_cast<short>(group),
                                        false);
        };
        ExportRow row = {text(cell(0, 0)), text(cell(1, 0)), text(cell(2, 0)),
                         number(cell(3, 0), value(3, 0))};
        for (size_t g = 0; g < categories.size(); ++g) {
            const int group = static_cast<int>(g) + 1;
            row.insert(row.end(), {text(""), text(categories[g]->m_strName),
                                   number(cell(3, group), value(3, group))});
            for (int a = 0; a < categories[g]->GetAssignmentCount(); ++a)
                row.push_back(markField(student, cls, term, a + 4, group, numbersOnly, scale));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Rows are written at their own length, without filling up shorter ones. The last row ends with a
// line break too, and a row of one empty field gives an empty line.
std::string WriteExportCsv(const std::vector<ExportRow> &rows)
{
    std::string out;
    for (const ExportRow &row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ',';
            out += csvField(row[i]);
        }
        out += "\r\n";
    }
    return out;
}
