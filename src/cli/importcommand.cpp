// quillane-cli import: students from a class list (CSV), by the rules of Student Properties'
// Import.

#include "arguments.h"
#include "commands.h"
#include "csvimport.h"
#include "gradebookio.h"
#include "studentimport.h"

#include <cstdio>
#include <stdexcept>

namespace
{
// "yes" or "no" of an option, `fallback` without it.
bool yesNo(const Arguments &args, const std::string &name, bool fallback)
{
    const auto text = args.text(name);
    if (!text)
        return fallback;
    if (*text != "yes" && *text != "no")
        throw UsageError("--" + name + " takes yes or no");
    return *text == "yes";
}
} // namespace

void runImport(const std::vector<std::string> &words)
{
    const std::string usage = "import FILE ROSTER.csv [--heading yes|no] [--id N] [--first N] "
                              "[--last N] [--parent N] [--email N] [--home N] [--work N] "
                              "[--duplicates skip|add]";
    // The options in the order of StudentImport::Field.
    const char *options[StudentImport::fieldCount] = {"id",   "parent", "email", "home",
                                                      "work", "first",  "last"};
    Arguments args(
        words, {"heading", "id", "first", "last", "parent", "email", "home", "work", "duplicates"});
    args.expectPositional(2, usage);
    StudentImport::Columns columns;
    columns.heading = yesNo(args, "heading", true);
    for (int field = 0; field < StudentImport::fieldCount; ++field) {
        int &column = columns.columns[field];
        column = args.integer(options[field], column);
        if (column < 0)
            throw UsageError(std::string("--") + options[field] +
                             " takes a column counted from 1, or 0 for none");
    }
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
    if (!table.readFile(rosterPath, error))
        throw std::runtime_error(rosterPath + ": " + error);
    const StudentImport import(table, columns);
    const StudentImport::Outcome outcome = import.addStudents(
        gradebook.cls, import.firstRow(),
        duplicates == "add" ? StudentImport::Duplicates::Add : StudentImport::Duplicates::Skip);
    const std::vector<int> &unclosed = table.unclosedQuoteLines();
    if (outcome.added == 0 && !unclosed.empty())
        throw std::runtime_error(rosterPath + ": the quote on " + formatLineList(unclosed) +
                                 " never closes; no student was imported");
    if (outcome.added > 0)
        storeGradebook(path, gradebook);

    std::string said =
        "Added " + std::to_string(outcome.added) + (outcome.added == 1 ? " student" : " students");
    if (!outcome.withoutName.empty())
        said += "; skipped " + formatLineList(outcome.withoutName) + " (no first or last name)";
    if (!outcome.alreadyInClass.empty())
        said += "; skipped " + formatLineList(outcome.alreadyInClass) + " (already in the class)";
    if (!unclosed.empty())
        said += "; the quote on " + formatLineList(unclosed) +
                " never closes: its field ends with its line";
    if (!table.shortenedLines().empty())
        said += "; " + formatLineList(table.shortenedLines()) + ": fields cut to " +
                std::to_string(CsvTable::maxFieldCharacters) + " characters";
    std::printf("%s.\n", said.c_str());
}
