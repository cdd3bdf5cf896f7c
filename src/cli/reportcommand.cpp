// quillane-cli report: a student's e-mailed report, as its HTML part.

#include "arguments.h"
#include "commands.h"
#include "gradebookio.h"
#include "leveloptions.h"
#include "printoutdata.h"
#include "studentreport.h"

#include <algorithm>

namespace
{
const char *usage =
    "report FILE --student P [--term T] [--categories all|G,H,...] [--out OUT.html]";

// Where every report goes: standard output ("-"), or a file written as every output is.
void writeReport(const std::string &html, const std::string &out)
{
    writeOutput(out, html + "\n");
}
} // namespace

void runReport(const std::vector<std::string> &words, const PrintoutTexts &texts)
{
    Arguments args(words, {"student", "term", "categories", "out"});
    args.expectPositional(1, usage);
    if (!args.has("student"))
        throw UsageError(std::string("usage: quillane-cli ") + usage);
    Gradebook gradebook = loadGradebook(args.positional()[0]);
    const CClass &cls = gradebook.cls;
    PrintoutData data;
    data.cls = &cls;
    data.texts = texts;
    data.term = args.integer("term", 0);
    selectTerm(cls, data.term);
    const int student =
        parseSelection(args.text("student"), "student", 0, cls.GetStudentCount() - 1).at(0);
    if (data.term != 0)
        for (int group :
             parseSelection(args.text("categories"), "categories", 1, cls.GetGroupCount() - 1))
            data.items.push_back(static_cast<unsigned>(group));
    std::sort(data.items.begin(), data.items.end());
    writeReport(BuildStudentReport(data, student).html, args.text("out").value_or("-"));
}
