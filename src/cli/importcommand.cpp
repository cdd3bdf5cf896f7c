// quillane-cli import: students from a class list (CSV), by the rules of Student Properties'
// Import.

#include "arguments.h"
#include "commands.h"
#include "csvimport.h"
#include "gradebookio.h"
#include "studentimport.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace
{
// "yes" or "no" of an option, `fallback` without it.
bool yesNo(const Arguments &args, const std::string &name, bool fallback)
{
    // An absent option and a wrong one differ: the first gives the fallback, the second throws.
    // The comparison is exact, so "Yes" is refused.
    const auto text = args.text(name);
    if (!text)
        return fallback;
    if (*text != "yes" && *text != "no")
        throw UsageError("--" + name + " takes yes or no");
    return *text == "yes";
}

// 1234567 as "1,234,567", as the lists of lines write numbers.
std::string grouped(size_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right so that earlier insertions do not shift later positions: 1234567 has 7
    // digits, so commas go in at 4 ("1234,567") and then at 1 ("1,234,567"). The signed index lets
    // numbers of up to three digits start at 0 or below and skip the loop; unsigned, it would wrap
    // round.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// These names serve twice, as the values --separator accepts and as words in the messages, so
// changing one changes the command line too.
const char *separatorName(CsvTable::Separator separator)
{
    switch (separator) {
    case CsvTable::Separator::Semicolon:
        return "semicolon";
    case CsvTable::Separator::Tab:
        return "tab";
    // Leaves the switch for the return at the end, which also covers a value outside the
    // enumerators.
    case CsvTable::Separator::Comma:
        break;
    }
    return "comma";
}

// "--separator auto|comma|semicolon|tab": nothing for auto, the list finds it itself.
std::optional<CsvTable::Separator> separatorOption(const Arguments &args)
{
    // A missing option is read as "auto", which matches no separator's name and so reaches the
    // nullopt at the end.
    const std::string text = args.text("separator").value_or("auto");
    for (const auto separator :
         {CsvTable::Separator::Comma, CsvTable::Separator::Semicolon, CsvTable::Separator::Tab})
        if (text == separatorName(separator))
            return separator;
    if (text != "auto")
        throw UsageError("--separator takes auto, comma, semicolon or tab");
    return std::nullopt;
}

// Throws the reason why an import added no student, unless every student of the list is in the
// class already: then there was nothing to add, and the import succeeded.
void refuseEmptyImport(const std::string &rosterPath, const CsvTable &table,
                       const StudentImport &import, const StudentImport::Outcome &outcome)
{
    // Ends each message thrown here, so the reader knows that nothing was changed.
    const std::string nothing = "; no student was imported";
    // Tested first, so an unclosed quote is the reason given even when the class is also full or
    // some students are already in it.
    if (!table.unclosedQuoteLines().empty())
        throw std::runtime_error(rosterPath + ": the quote on " +
                                 formatLineList(table.unclosedQuoteLines()) + " never closes" +
                                 nothing);
    if (!outcome.classFull.empty())
        throw std::runtime_error(rosterPath + ": the class holds " +
                                 std::to_string(StudentImport::maxClassStudents) +
                                 " students already, the most it can" + nothing);
    // Returning lets runImport go on to its summary, which then says "Added 0 students" and names
    // the skipped lines.
    if (!outcome.alreadyInClass.empty())
        return;
    // From here on no line was held back by a full class or an existing student, so the cause lies
    // in the list or in the columns chosen for it.
    const StudentImport::NoStudent why = import.whyNoStudent();
    const std::string names = "no line has both a first name in column " +
                              std::to_string(why.first) + " and a last name in column " +
                              std::to_string(why.last);
    const std::string separator = separatorName(why.separator);
    std::string reason;
    // Each case only fills in `reason`; the throw after the switch puts the file's name before it
    // and `nothing` behind it.
    switch (why.kind) {
    case StudentImport::NoStudent::None:
    case StudentImport::NoStudent::NoStudentLines:
        reason = std::string("the list has no student lines") +
                 (why.heading ? " below its heading" : "");
        break;
    // The sentence about the names needs both column numbers, so it is left out when either is 0.
    case StudentImport::NoStudent::OneFieldPerLine:
        // Most often a list separated by another sign than the one it was read with.
        reason = (why.first > 0 && why.last > 0 ? names + ": every line" : "every line") +
                 " is one field (is the list separated by something other than a " + separator +
                 "?)";
        break;
    case StudentImport::NoStudent::NoNameColumn:
        // A column of 0 was not found. The message names the option that would supply it, or both
        // when neither name has a column.
        reason = std::string("the heading line names no column for the ") +
                 (why.first == 0 && why.last == 0 ? "first and last name (give them with --first "
                                                    "and --last)"
                  : why.first == 0                ? "first name (give it with --first)"
                                                  : "last name (give it with --last)");
        break;
    // For example, with names in columns 6 and 7 of a list read with commas that is two columns
    // wide, the message ends "(its lines, separated by commas, have at most 2 columns)".
    case StudentImport::NoStudent::ColumnsPastLines:
        // Most often the columns are not where the options say: the lines are too short for them.
        reason = names + " (its lines, separated by " + separator + "s, have at most " +
                 std::to_string(why.widest) + (why.widest == 1 ? " column" : " columns") + ")";
        break;
    case StudentImport::NoStudent::NoLineWithNames:
        reason = names;
        break;
    }
    throw std::runtime_error(rosterPath + ": " + reason + nothing);
}
} // namespace

// Checks the options, loads the gradebook, reads the list, settles the columns, adds the students,
// and saves only if some were added. The options come first, so a mistake in them is reported
// before a password is asked for.
void runImport(const std::vector<std::string> &words)
{
    const std::string usage = "import FILE ROSTER.csv [--separator auto|comma|semicolon|tab] "
                              "[--heading yes|no] [--id N] [--first N] [--last N] [--parent N] "
                              "[--email N] [--home N] [--work N] [--duplicates skip|add]";
    // The options in the order of StudentImport::Field.
    const char *options[StudentImport::fieldCount] = {"id",   "parent", "email", "home",
                                                      "work", "first",  "last"};
    Arguments args(words, {"separator", "heading", "id", "first", "last", "parent", "email", "home",
                           "work", "duplicates"});
    args.expectPositional(2, usage);
    const std::optional<CsvTable::Separator> separator = separatorOption(args);
    StudentImport::Columns columns;
    columns.heading = yesNo(args, "heading", true);
    // Set by a single column option, even one given as 0. The headings are then not consulted at
    // all: with --email 4 alone, the other columns keep their defaults.
    bool columnGiven = false;
    // options[field] and columns.columns[field] share the index, so the two orders have to stay in
    // step or an option would set another field's column.
    for (int field = 0; field < StudentImport::fieldCount; ++field) {
        int &column = columns.columns[field];
        columnGiven = columnGiven || args.has(options[field]);
        // The column's present value is the fallback, so a field without an option keeps the
        // default from Columns.
        column = args.integer(options[field], column);
        if (column < 0)
            throw UsageError(std::string("--") + options[field] +
                             " takes a column counted from 1, or 0 for none");
    }
    // The loop lets 0 through as "none", which is fine for the other fields but not for the two
    // names.
    if (columns.columns[StudentImport::FirstName] == 0 ||
        columns.columns[StudentImport::LastName] == 0)
        throw UsageError("--first and --last take a column counted from 1: every student has "
                         "both names");
    const std::string duplicates = args.text("duplicates").value_or("skip");
    if (duplicates != "skip" && duplicates != "add")
        throw UsageError("--duplicates takes skip or add");

    const std::string &path = args.positional()[0];
    const std::string &rosterPath = args.positional()[1];
    Gradebook gradebook = loadGradebook(path);
    CsvTable table;
    std::string error;
    // With no separator given, readFile works it out from the list.
    if (!table.readFile(rosterPath, error, separator))
        throw std::runtime_error(rosterPath + ": " + error);
    // Without column options the headings say where the entries stand, as in the window; a
    // list said to have no heading line has none to say it.
    if (!columnGiven && columns.heading)
        if (const StudentImport::Proposal proposal = StudentImport::proposeColumns(table);
            proposal.heading)
            std::copy(std::begin(proposal.columns), std::end(proposal.columns), columns.columns);
    // Built once the columns are final, after the headings have had their say.
    const StudentImport import(table, columns);
    // The window's limit: a class list never makes a class larger than the grid takes.
    const StudentImport::Outcome outcome = import.addStudents(
        gradebook.cls, import.firstRow(),
        duplicates == "add" ? StudentImport::Duplicates::Add : StudentImport::Duplicates::Skip,
        StudentImport::maxClassStudents);
    const std::vector<int> &unclosed = table.unclosedQuoteLines();
    // A run that adds no one never rewrites the gradebook: it either throws or goes on to the
    // summary. Saving comes before the summary, so a failed save throws and no "Added" line is
    // printed.
    if (outcome.added == 0)
        refuseEmptyImport(rosterPath, table, import, outcome);
    else
        storeGradebook(path, gradebook);

    // Builds one sentence in which a clause appears only when its list has lines, for instance
    // "Added 12 students; skipped" followed by the lines and "(already in the class)".
    std::string said =
        "Added " + std::to_string(outcome.added) + (outcome.added == 1 ? " student" : " students");
    if (!outcome.withoutName.empty())
        said += "; skipped " + formatLineList(outcome.withoutName) + " (no first or last name)";
    if (!outcome.alreadyInClass.empty())
        said += "; skipped " + formatLineList(outcome.alreadyInClass) + " (already in the class)";
    // Met only when some students did fit; had none been added, refuseEmptyImport would have
    // thrown. The count is grouped, so 1234 reads "1,234".
    if (!outcome.classFull.empty())
        said += "; left out " + grouped(outcome.classFull.size()) + " students (" +
                formatLineList(outcome.classFull) + "): a class holds at most " +
                std::to_string(StudentImport::maxClassStudents);
    // A note rather than an error here, since students were added; with none added, the same
    // quotes end the import.
    if (!unclosed.empty())
        said += "; the quote on " + formatLineList(unclosed) +
                " never closes: its field ends with its line";
    if (!table.shortenedLines().empty())
        said += "; " + formatLineList(table.shortenedLines()) + ": fields cut to " +
                std::to_string(CsvTable::maxFieldCharacters) + " characters";
    // The text goes in as an argument and not as the format, so a percent sign in it would print
    // as it is.
    std::printf("%s.\n", said.c_str());
}
