/*
 * Takes the user from the choice of a printout to the drawn pages. run repeats its dialog until
 * the choice fits, gathers the document's choices into a PrintoutJob through printoutData, and
 * then previews or prints that job. One job and one plan callback serve every output, so preview
 * and paper share their drawing code. A print into a PDF file goes through OutputFile::writePdf
 * instead of being painted on the printer.
 */
#include "printflow.h"

#include "classsummary.h"
#include "cprintselectdlg.h"
#include "cquillanedoc.h"
#include "outputfile.h"
#include "printoutjob.h"
#include "quillanesettings.h"
#include "reporttexts.h"
#include "translatedprintouttexts.h"
#include "userinteraction.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintFlow
{
PrintoutData printoutData(const CQuillaneDoc &doc, const QuillaneSettings &settings)
{
    PrintoutData data;
    data.cls = doc.classRecord();
    data.term = doc.currentTerm();
    data.group = doc.currentGroup();
    data.percent = doc.viewState().percent();
    if (data.cls)
        data.scale = data.cls->m_scale.withLetters(settings.letterScale());
    // Without a class the count is 0, so no student gets in. A position past the end is dropped:
    // with 20 students, 19 stays and 20 does not, and studentAtDisplay is asked only about
    // positions below the count.
    const int count = data.cls ? data.cls->GetStudentCount() : 0;
    for (unsigned position : doc.viewState().graphStudents())
        if (static_cast<int>(position) < count)
            data.students.push_back(doc.studentAtDisplay(position));
    data.items = doc.viewState().graphItems();
    data.texts = translatedPrintoutTexts();
    return data;
}

bool run(CQuillaneDoc &doc, const QuillaneSettings &settings, QPrinter &printer, Output output,
         QWidget *parent)
{
    if (!doc.classRecord())
        return false;
    UserInteraction &ui = UserInteraction::current();
    PrintoutJob::Kind kind;
    for (;;) {
        CPrintSelectDlg dialog(doc, CPrintSelectDlg::Print, parent);
        if (ui.runDialog(dialog) != QDialog::Accepted)
            return false;
        kind = dialog.printout() == CPrintSelectDlg::ClassSummary
                   ? PrintoutJob::Kind::ClassSummary
                   : PrintoutJob::Kind::StudentSummary;
        // Only the class summary has a limit on students. A choice over it brings a message and
        // then the dialog again, until the choice fits or is cancelled.
        if (kind == PrintoutJob::Kind::StudentSummary ||
            doc.viewState().graphStudents().size() <=
                static_cast<size_t>(ClassSummary::maxStudents))
            break;
        ui.tell(ReportTexts::tooManyStudents());
    }

    // Only the last suffix goes: a title ending in "maths.2b.txt" gives "maths.2b".
    const QString name = QFileInfo(doc.title()).completeBaseName();
    PrintoutJob job(kind, printoutData(doc, settings), {.gradebook = name});
    // Names the job in the printer queue, and the PDF file a print to file proposes.
    printer.setDocName(name);
    // The warning about blocks taller than a page comes once, however often a preview redraws.
    bool warned = false;
    const auto planned = [&](const PrintoutJob::Plan &plan) {
        if (plan.blockTallerThanPage && !warned) {
            warned = true;
            ui.tell(ReportTexts::tooManyGroups());
        }
    };
    const auto print = [&](int from, int to) {
        // Into a PDF file: written as every output is, whole or not at all.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            // The printer's own layout and resolution go into the PDF writer, so that the pages
            // are planned for the paper and margins chosen for the printer.
            QString error;
            if (OutputFile::writePdf(
                    printer.outputFileName(), {printer.pageLayout(), printer.resolution(), name},
                    [&](QPagedPaintDevice &pdf) { return job.paint(pdf, from, to, planned); },
                    error))
                return true;
            ui.tellWithDetails(ReportTexts::cannotPrint(printer.outputFileName()), error);
            return false;
        }
        if (job.paint(printer, from, to, planned))
            return true;
        ui.tell(ReportTexts::cannotPrint(printer.outputFileName()));
        return false;
    };

    switch (output) {
    case Output::Preview: {
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter *target) { job.paint(*target, 0, 0, planned); });
        ui.runDialog(preview);
        return true;
    }
    case Output::WithPrintDialog: {
        QPrintDialog dialog(&printer, parent);
        if (ui.runDialog(dialog) != QDialog::Accepted)
            return false;
        // Only a chosen page range limits the job. The zeros below stand for the first and the
        // last page, so the other choices draw everything.
        if (printer.printRange() == QPrinter::PageRange)
            return print(printer.fromPage(), printer.toPage());
        return print(0, 0);
    }
    case Output::Direct:
        break;
    }
    return print(0, 0);
}
} // namespace PrintFlow
