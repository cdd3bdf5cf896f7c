// quillane-cli export: a term as the export table, as CSV or an .xlsx workbook.

#include "arguments.h"
#include "commands.h"
#include "gradebookio.h"
#include "letterscale.h"
#include "leveloptions.h"
#include "termexport.h"
#include "xlsxexport.h"

#include <cstdio>
#include <stdexcept>

void runExport(const std::vector<std::string> &words)
{
    const std::string usage = "export FILE [--term T] (--csv OUT | --xlsx OUT)";
    Arguments args(words, {"term", "csv", "xlsx"});
    args.expectPositional(1, usage);
    if (args.has("csv") == args.has("xlsx"))
        throw UsageError("usage: quillane-cli " + usage);
    Gradebook gradebook = loadGradebook(args.positional()[0]);
    const CClass &cls = gradebook.cls;
    // The first term unless told otherwise: the year overview has no categories to export.
    const int term = args.integer("term", cls.GetTermCount() > 1 ? 1 : 0);
    selectTerm(cls, term);
    const auto rows = BuildTermExport(cls, term, true, LetterScale());

    if (args.has("csv")) {
        writeOutput(*args.text("csv"), WriteExportCsv(rows));
        return;
    }
    const std::string out = *args.text("xlsx");
    std::string error;
    if (!WriteExportXlsx(rows, out, cls.GetTermDefinition(term)->m_strName, error))
        throw cannotWrite(out, error);
}
