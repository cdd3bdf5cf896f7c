// quillane-cli's commands over the computed grades: cell texts, statistics, student order.

#include "arguments.h"
#include "charactercollator.h"
#include "commands.h"
#include "displayorder.h"
#include "gradebookio.h"
#include "gradingscale.h"
#include "leveloptions.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

namespace
{

// Reads the thresholds in the order the message names, F first and AP last. Both a wrong count and
// a bad number end in the same UsageError.
LetterScale parseScale(const std::string &text)
{
    LetterScale scale;
    std::stringstream in(text);
    std::string item;
    int i = 0;
    while (std::getline(in, item, ',')) {
        int value = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The count is tested before the write below, so a 14th item is refused instead of landing
        // past the end of the scale. Comparing `end` with the item's end refuses leftovers: "90x"
        // parses as 90 but stops one character early. An empty item or one with a leading space
        // fails in from_chars.
        if (i >= LetterScale::size || ec != std::errc() || end != item.data() + item.size())
            throw UsageError("--scale takes 13 whole numbers separated by commas (F,DM,D,DP,CM,"
                             "C,CP,BM,B,BP,AM,A,AP)");
        scale[i++] = value;
    }
    // Catches a list that is too short, such as 12 numbers, which passes the loop without
    // complaint.
    if (i != LetterScale::size)
        throw UsageError("--scale takes 13 whole numbers separated by commas (F,DM,D,DP,CM,C,"
                         "CP,BM,B,BP,AM,A,AP)");
    return scale;
}

} // namespace

// Prints one line per student, cells separated by tabs, in the order the class stores them and not
// in the gradebook's sort mode. Nothing is saved.
void runGrades(const std::vector<std::string> &words)
{
    Arguments args(words, {"term", "category", "scale"}, {"letters", "percent"});
    args.expectPositional(1, "grades FILE [--term T] [--category G] [--letters] [--percent] "
                             "[--scale F,DM,...,AP]");
    Gradebook gradebook = loadGradebook(args.positional()[0]);
    CClass &cls = gradebook.cls;
    // Comes before the category check and the column count, which both read m_nCurrentTerm.
    selectTerm(cls, args.integer("term", 0));
    // 0 is the overview of the term; higher numbers pick one category. The year (term 0) has no
    // categories, so there 0 is the only value in range.
    const int category = args.integer("category", 0);
    requireRange("category", category, "term " + std::to_string(cls.m_nCurrentTerm), "categories",
                 0, cls.m_nCurrentTerm == 0 ? 0 : cls.GetGroupCount() - 1);
    // Averages become the gradebook's grades; --scale gives the letters' thresholds.
    const GradingScale scale = cls.m_scale.withLetters(
        args.has("scale") ? parseScale(*args.text("scale")) : LetterScale());
    // Turned round from the option: without --letters the cells hold numbers only.
    const bool numbersOnly = !args.has("letters");
    const bool percent = args.has("percent");

    // The last column depends on the level. For the year with a GetTermCount() of 5 it is 3 + 4 =
    // 7; for a term's overview with a GetGroupCount() of 4 it is 3 + 3 = 6; for a category with 10
    // assignments it is 3 + 10 = 13. The counts of terms and groups include entry 0, hence the
    // minus 1.
    int lastColumn;
    if (cls.m_nCurrentTerm == 0)
        lastColumn = 3 + (cls.GetTermCount() - 1);
    else if (category == 0)
        lastColumn = 3 + (cls.GetGroupCount() - 1);
    else
        lastColumn = 3 + cls.GetGroupDefinition(category)->GetAssignmentCount();

    std::string line;
    for (const CStudent &student : cls.m_arrStudents) {
        line.clear();
        for (int column = 0; column <= lastColumn; ++column) {
            if (column > 0)
                line += '\t';
            line += student.GetCellText(column, cls, static_cast<short>(category), numbersOnly,
                                        percent, scale);
        }
        std::puts(line.c_str());
    }
}

// Prints minimum, maximum and average of one column on a single line, separated by tabs.
void runStats(const std::vector<std::string> &words)
{
    Arguments args(words, {"term", "level", "index", "assignment"});
    args.expectPositional(1, "stats FILE --term T --level L --index I --assignment J");
    Gradebook gradebook = loadGradebook(args.positional()[0]);
    CClass &cls = gradebook.cls;
    selectTerm(cls, args.integer("term", 0));
    const int level = args.integer("level", 0);
    // The default suits levels 0 and 1, where -1 is the average; at level 2 it is out of range, so
    // --index has to be given there.
    const int index = args.integer("index", -1);
    const int assignment = args.integer("assignment", 0);
    if (level < 0 || level > 2)
        throw UsageError("--level " + std::to_string(level) +
                         ": 0 (year), 1 (a term's overview) or 2 (a category)");
    if (level < 2) {
        // Overview columns: -1 the average, then one for each term or category.
        const int entries = level == 0 ? cls.GetTermCount() : cls.GetGroupCount();
        requireRange("index", index, "level " + std::to_string(level), "columns", -1, entries - 2);
    } else {
        // The index is checked before the assignment because the next check looks up the category
        // by it. A category with 3 assignments takes 0 to 2; one with none leaves no valid number.
        requireRange("index", index, "term " + std::to_string(cls.m_nCurrentTerm), "categories", 1,
                     cls.GetGroupCount() - 1);
        requireRange("assignment", assignment, "category " + std::to_string(index), "assignments",
                     0, cls.GetGroupDefinition(index)->GetAssignmentCount() - 1);
    }
    // Has to run before the three texts are read, as they report what it leaves in the class.
    cls.ComputeStatistics(static_cast<short>(level), index, assignment);
    std::printf("%s\t%s\t%s\n", cls.GetStatMinText().c_str(), cls.GetStatMaxText().c_str(),
                cls.GetStatAverageText().c_str());
}

// Prints the students' positions in display order, one to a line; the stored order stays as it is.
void runOrder(const std::vector<std::string> &words)
{
    Arguments args(words, {"mode", "term"});
    args.expectPositional(1, "order FILE --mode M [--term T]");
    Gradebook gradebook = loadGradebook(args.positional()[0]);
    selectTerm(gradebook.cls, args.integer("term", 0));
    // The default comes from the file, so the gradebook is loaded first, and its own sort mode
    // passes the same 0 to 8 check.
    const int mode = args.integer("mode", gradebook.sortMode);
    if (mode < 0 || mode > 8)
        throw UsageError("--mode takes a sort mode from 0 to 8");
    const CharacterCollator collator; // the user's own language
    for (unsigned position : displayOrder(gradebook.cls, mode, collator))
        std::printf("%u\n", position);
}

// Shows the grading scale, or sets it first when one of the three options is given.
void runScale(const std::vector<std::string> &words)
{
    const std::string usage = "scale FILE [--preset letters|de-1-6|de-15-0|fr-20|es-10 | "
                              "--bands NAME:MIN,... | --points BEST,WORST[,DECIMALS]]";
    Arguments args(words, {"preset", "bands", "points"});
    args.expectPositional(1, usage);
    // Counts the options given: 0 only shows the scale, 1 changes it, more are refused before the
    // file is read.
    const int choices = int(args.has("preset")) + int(args.has("bands")) + int(args.has("points"));
    if (choices > 1)
        throw UsageError("give one of --preset, --bands and --points");
    const std::string &path = args.positional()[0];
    Gradebook gradebook = loadGradebook(path);
    if (choices == 1) {
        // Stays empty when the text is not understood. A preset has no error text of its own, so
        // its message lists the names; the two parsers explain themselves through `error`.
        std::optional<GradingScale> scale;
        std::string error;
        if (args.has("preset")) {
            scale = GradingScale::preset(*args.text("preset"));
            if (!scale)
                throw UsageError("--preset " + *args.text("preset") +
                                 ": letters, de-1-6, de-15-0, fr-20 or es-10");
        } else if (args.has("bands")) {
            scale = GradingScale::parseBands(*args.text("bands"), error);
            if (!scale)
                throw UsageError("--bands: " + error);
        } else {
            scale = GradingScale::parsePoints(*args.text("points"), error);
            if (!scale)
                throw UsageError("--points: " + error);
        }
        // Reached only with a scale that parsed, so a mistyped option leaves the file untouched.
        gradebook.cls.m_scale = *scale;
        storeGradebook(path, gradebook);
    }
    // Runs after a successful save too, so a change is answered with the new scale.
    for (const std::string &line : gradebook.cls.m_scale.lines())
        std::puts(line.c_str());
}
