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

#include <fcntl.h>
#include <unistd.h>

namespace
{
// Standard error sent nowhere while it lives. libxlsxwriter writes "[ERROR]" lines of its own
// there beside the reason it returns (a full temporary folder gives two); the command says that
// reason once, in its one line.
class QuietStandardError
{
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_saved = nowhere < 0 ? -1 : ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (m_saved >= 0)
            ::dup2(nowhere, 2);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, 2);
            ::close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved = -1;
};
} // namespace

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
    bool written = false;
    {
        const QuietStandardError quiet;
        written = WriteExportXlsx(rows, out, cls.GetTermDefinition(term)->m_strName, error);
    }
    if (!written)
        throw cannotWrite(out, error);
}
