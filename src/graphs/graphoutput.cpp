/*
 * Takes the graph of a chart view out of its window, to a printer, a preview, a PDF or a picture
 * file, while GraphFile does the layout and the painting. Printing may first run a dialog, then
 * paints the pages either into a PDF written through OutputFile or straight to the printer. Saving
 * under a new name settles the path and its suffix, then hands over to the same writing step that
 * a save to a known path uses. Failures are told to the user here, and callers get just a bool.
 */
#include "graphoutput.h"

#include "cchartview.h"
#include "outputfile.h"
#include "userinteraction.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace GraphOutput
{
namespace
{
QString cannotWrite(const QString &path)
{
    return QObject::tr("Unable to write \"%1\". Check that the folder exists and that you may "
                       "write there.")
        .arg(path);
}

// The printer prints into a PDF file: the file is written as every output is.
bool printsToFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}
} // namespace

bool print(const CChartView &chart, QPrinter &printer, Mode mode, const QString &docName,
           QWidget *parent)
{
    UserInteraction &ui = UserInteraction::current();
    printer.setDocName(docName);
    const GraphInput &input = chart.input();
    if (mode == Preview) {
        // The painting is done on request from the dialog, through a lambda that holds references
        // to locals of this function, so the dialog has to be over before the function returns.
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter *target) { GraphFile::paintPages(input, *target); });
        ui.runDialog(preview);
        return true;
    }
    if (mode == WithPrintDialog) {
        QPrintDialog dialog(&printer, parent);
        // The highest page number comes from the printer's layout before the dialog opens, so it
        // has to be set ahead of running it.
        dialog.setMinMax(1, GraphFile::pageCount(input, printer));
        if (ui.runDialog(dialog) != QDialog::Accepted)
            return false;
    }
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Two zeros tell paintPages that no page range was chosen.
    const int from = range ? printer.fromPage() : 0, to = range ? printer.toPage() : 0;
    if (printsToFile(printer)) {
        QString error;
        if (OutputFile::writePdf(
                printer.outputFileName(), {printer.pageLayout(), printer.resolution(), docName},
                [&](QPagedPaintDevice &pdf) { return GraphFile::paintPages(input, pdf, from, to); },
                error))
            return true;
        ui.tellWithDetails(cannotWrite(printer.outputFileName()), error);
        return false;
    }
    if (GraphFile::paintPages(input, printer, from, to))
        return true;
    ui.tell(printer.outputFileName().isEmpty()
                ? QObject::tr("The printer could not be started, so nothing was printed.")
                : cannotWrite(printer.outputFileName()));
    return false;
}

bool saveTo(const CChartView &chart, const QPageLayout &page, const QString &path)
{
    UserInteraction &ui = UserInteraction::current();
    // A graph too large for a picture is refused as such, not as a file that failed.
    const QString refusal =
        GraphFile::isPicture(path)
            ? GraphFile::pictureRefusal(
                  chart.input().matrix.rows,
                  GraphFile::pictureSize(chart.input(), chart.font(), chart.size()))
            : QString();
    if (!refusal.isEmpty()) {
        ui.tell(refusal);
        return false;
    }
    QString error;
    const bool written =
        GraphFile::write(chart.input(), chart.font(), chart.size(), page, path, error);
    if (!written)
        ui.tellWithDetails(cannotWrite(path), error);
    return written;
}

bool saveAs(const CChartView &chart, const QPageLayout &page, const QString &baseName)
{
    UserInteraction &ui = UserInteraction::current();
    QString path = ui.chooseSaveFile(
        QObject::tr("Save Graph As"),
        QObject::tr("PNG Image (*.png);;SVG Drawing (*.svg);;PDF Document (*.pdf)"),
        baseName + QStringLiteral("-graph.png"), QStringLiteral("png"));
    if (path.isEmpty())
        return false;
    // Lower case lets "marks.SVG" keep its suffix, while "marks.v2" becomes "marks.v2.png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf") &&
        suffix != QLatin1String("png"))
        path += QStringLiteral(".png");
    // Asked after the suffix is settled, since the path may now name another file than the one
    // chosen in the dialog.
    if (QFileInfo::exists(path) &&
        !ui.ask(QObject::tr("\"%1\" already exists.\nDo you want to replace it?").arg(path)))
        return false;
    return saveTo(chart, page, path);
}
} // namespace GraphOutput
