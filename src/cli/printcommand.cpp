// quillane-cli print: the printouts of the window, written as PDF without a display.

#include "arguments.h"
#include "classsummary.h"
#include "commands.h"
#include "gradebookio.h"
#include "leveloptions.h"
#include "outputfile.h"
#include "printoutdata.h"
#include "printoutjob.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cstdio>

namespace
{
const char *usage = "print FILE --out OUT.pdf (--class-summary | --student-summary) [--term T] "
                    "[--category G] [--students all|P,Q,...] [--class-order] [--items all|V,W,...] "
                    "[--page a4|letter]";

// Without the option the page is A4. Names must match exactly, so "A4" in capitals is refused.
QPageSize pageSize(const std::optional<std::string> &name)
{
    if (!name)
        return QPageSize(QPageSize::A4);
    if (*name == "a4")
        return QPageSize(QPageSize::A4);
    if (*name == "letter")
        return QPageSize(QPageSize::Letter);
    throw UsageError("--page takes a4 or letter");
}
} // namespace

// Checks the options that need no gradebook first, then loads the file, resolves the choices that
// depend on its contents, and paints the PDF last. A mistake in the early options is therefore
// reported before the gradebook is read.
void runPrint(const std::vector<std::string> &words, const PrintoutTexts &texts)
{
    Arguments args(words, {"out", "term", "category", "students", "items", "page"},
                   {"class-summary", "student-summary", "class-order"});
    args.expectPositional(1, usage);
    const bool classSummary = args.has("class-summary");
    // The two flags are equal when both or neither are given, so this demands exactly one kind of
    // printout.
    if (classSummary == args.has("student-summary") || !args.has("out"))
        throw UsageError(std::string("usage: quillane-cli ") + usage);
    const std::string out = *args.text("out");
    const QPageSize page = pageSize(args.text("page"));

    Gradebook gradebook = loadGradebook(args.positional()[0]);
    const CClass &cls = gradebook.cls;
    // The last argument selects which item names --items counts: those of the student printout
    // unless a class summary is asked for.
    PrintoutData data = chosenPrintoutData(args, cls, gradebook.sortMode, !classSummary);
    data.texts = texts;
    // Tested only now because the number of students is known once the selection is resolved. The
    // limit concerns class summaries alone; student summaries take any number here.
    if (classSummary && data.students.size() > static_cast<size_t>(ClassSummary::maxStudents))
        throw UsageError("a class summary prints at most " +
                         std::to_string(ClassSummary::maxStudents) +
                         " students at one time; choose them with --students");

    // The footer names the gradebook as the window does: its file name without the extension.
    PrintoutJob job(
        classSummary ? PrintoutJob::Kind::ClassSummary : PrintoutJob::Kind::StudentSummary, data,
        {.gradebook = QFileInfo(QString::fromStdString(args.positional()[0])).completeBaseName()});
    // The margins are 10 mm on each side, so an A4 page of 210 by 297 mm leaves 190 by 277 mm to
    // paint on.
    const OutputFile::PdfSetup setup{QPageLayout(page, QPageLayout::Portrait,
                                                 QMarginsF(10, 10, 10, 10),
                                                 QPageLayout::Millimeter),
                                     1200, QString::fromStdString(cls.m_strClassName)};
    QString error;
    // Holds job by reference, so job must outlive the writePdf() call below. The inner callback
    // only warns on standard error about a block that is too tall; it does not stop the painting.
    const auto paint = [&](QPagedPaintDevice &pdf) {
        return job.paint(pdf, 0, 0, [](const PrintoutJob::Plan &plan) {
            if (plan.blockTallerThanPage)
                std::fputs("quillane-cli: a student's block is taller than a page; it is cut at "
                           "the bottom of the page\n",
                           stderr);
        });
    };
    if (!OutputFile::writePdf(QString::fromStdString(out), setup, paint, error))
        throw cannotWrite(out, error.toStdString());
}
