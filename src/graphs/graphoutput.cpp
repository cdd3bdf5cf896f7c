#include "graphoutput.h"

#include "cchartview.h"
#include "graphpages.h"
#include "outputfile.h"
#include "userinteraction.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace GraphOutput
{
namespace
{
// Every page of the graph, or those from `from` to `to` (counted from 1; 0 for all).
bool paintPages(const GraphInput &input, QPagedPaintDevice &device, int from = 0, int to = 0)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page(0, 0, device.width(), device.height());
    const GraphPages pages(input, painter.font(), &device, page);
    const int first = from > 0 ? from - 1 : 0;
    const int last = to > 0 ? std::min(to, pages.count()) - 1 : pages.count() - 1;
    for (int index = first; index <= last; ++index) {
        if (index > first && !device.newPage())
            return false;
        painter.fillRect(page, Qt::white);
        painter.setPen(Qt::black);
        pages.paint(painter, index);
    }
    return painter.end();
}

int pageCount(const GraphInput &input, const QPrinter &printer)
{
    return GraphPages(input, QFont(), &printer, QRect(0, 0, printer.width(), printer.height()))
        .count();
}

QString cannotWrite(const QString &path)
{
    return QObject::tr("Unable to write \"%1\". Check that the folder exists and that you may "
                       "write there.")
        .arg(path);
}

// The picture of a PNG or SVG file: at least `size`, and as large as the whole graph needs.
QSize pictureSize(const GraphInput &input, const QFont &font, QSize size)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    return wholeGraphSize(font, &probe, size, input);
}

// Why a picture of `size` is not made for a graph of `students`; empty when it is.
QString pictureRefusal(int students, QSize size)
{
    if (size.width() <= maxPictureSide && size.height() <= maxPictureSide)
        return {};
    return QObject::tr("The graph of %n students needs a picture of %1 × %2 pixels, more than "
                       "the %3 pixels a side that a picture may have. Choose fewer students, or "
                       "save the graph as PDF, which continues it on further pages.",
                       "", students)
        .arg(size.width())
        .arg(size.height())
        .arg(maxPictureSide);
}

bool isPicture(const QString &path)
{
    return QFileInfo(path).suffix().toLower() != QLatin1String("pdf");
}

// A picture: PNG or SVG, drawn at the screen's 96 dots an inch, into `bytes`.
bool drawPicture(const GraphInput &input, const QFont &font, QSize size, bool svgFile,
                 QByteArray &bytes, QString &error)
{
    size = pictureSize(input, font, size);
    error = pictureRefusal(input.matrix.rows, size);
    if (!error.isEmpty())
        return false;
    const QRect area(QPoint(0, 0), size);
    const auto draw = [&](QPainter &painter) {
        painter.fillRect(area, Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font);
        GraphOptions options;
        options.wholeLegend = true;
        paintGraph(painter, area, input, options);
    };
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    if (svgFile) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(area);
        svg.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
        svg.setTitle(QObject::tr("Graph"));
        QPainter painter;
        if (painter.begin(&svg)) {
            draw(painter);
            drawn = painter.end();
        }
    } else {
        QImage image(size, QImage::Format_RGB32);
        if (!image.isNull()) {
            QPainter painter(&image);
            draw(painter);
            painter.end();
            drawn = image.save(&buffer, "PNG");
        }
    }
    if (!drawn || bytes.isEmpty()) {
        error = QObject::tr("The graph could not be drawn.");
        return false;
    }
    return true;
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
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter *target) { paintPages(input, *target); });
        ui.runDialog(preview);
        return true;
    }
    if (mode == WithPrintDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, pageCount(input, printer));
        if (ui.runDialog(dialog) != QDialog::Accepted)
            return false;
    }
    const bool range = printer.printRange() == QPrinter::PageRange;
    const int from = range ? printer.fromPage() : 0, to = range ? printer.toPage() : 0;
    if (printsToFile(printer)) {
        QString error;
        if (OutputFile::writePdf(
                printer.outputFileName(), {printer.pageLayout(), printer.resolution(), docName},
                [&](QPagedPaintDevice &pdf) { return paintPages(input, pdf, from, to); }, error))
            return true;
        ui.tellWithDetails(cannotWrite(printer.outputFileName()), error);
        return false;
    }
    if (paintPages(input, printer, from, to))
        return true;
    ui.tell(printer.outputFileName().isEmpty()
                ? QObject::tr("The printer could not be started, so nothing was printed.")
                : cannotWrite(printer.outputFileName()));
    return false;
}

bool write(const GraphInput &input, const QFont &font, QSize size, const QPageLayout &page,
           const QString &path, QString &error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return OutputFile::writePdf(
            path, {page, 1200, QObject::tr("Graph")},
            [&](QPagedPaintDevice &pdf) { return paintPages(input, pdf); }, error);
    QByteArray bytes;
    return drawPicture(input, font, size, suffix == QLatin1String("svg"), bytes, error) &&
           OutputFile::write(path, bytes, error);
}

bool saveTo(const CChartView &chart, const QPageLayout &page, const QString &path)
{
    UserInteraction &ui = UserInteraction::current();
    // A graph too large for a picture is refused as such, not as a file that failed.
    const QString refusal =
        isPicture(path) ? pictureRefusal(chart.input().matrix.rows,
                                         pictureSize(chart.input(), chart.font(), chart.size()))
                        : QString();
    if (!refusal.isEmpty()) {
        ui.tell(refusal);
        return false;
    }
    QString error;
    const bool written = write(chart.input(), chart.font(), chart.size(), page, path, error);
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
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf") &&
        suffix != QLatin1String("png"))
        path += QStringLiteral(".png");
    if (QFileInfo::exists(path) &&
        !ui.ask(QObject::tr("\"%1\" already exists.\nDo you want to replace it?").arg(path)))
        return false;
    return saveTo(chart, page, path);
}
} // namespace GraphOutput
