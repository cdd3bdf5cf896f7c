#include "graphoutput.h"

#include "cchartview.h"
#include "graphpages.h"
#include "userinteraction.h"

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

// A picture: PNG or SVG, drawn at the screen's 96 dots an inch.
bool writePicture(const GraphInput &input, const QFont &font, QSize size, const QString &path,
                  bool svgFile)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    size = wholeGraphSize(font, &probe, size, input);
    const QRect area(QPoint(0, 0), size);
    const auto draw = [&](QPainter &painter) {
        painter.fillRect(area, Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font);
        GraphOptions options;
        options.wholeLegend = true;
        paintGraph(painter, area, input, options);
    };
    if (svgFile) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(area);
        svg.setResolution(probe.logicalDpiX());
        svg.setTitle(QObject::tr("Graph"));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        draw(painter);
        return painter.end() && QFileInfo(path).size() > 0;
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image.save(path, "PNG");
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
    if (paintPages(input, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        return true;
    ui.tell(printer.outputFileName().isEmpty()
                ? QObject::tr("The printer could not be started, so nothing was printed.")
                : cannotWrite(printer.outputFileName()));
    return false;
}

bool write(const GraphInput &input, const QFont &font, QSize size, const QPageLayout &page,
           const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setPageLayout(page);
        pdf.setCreator(QStringLiteral("Quillane"));
        return paintPages(input, pdf);
    }
    return writePicture(input, font, size, path, suffix == QLatin1String("svg"));
}

bool saveTo(const CChartView &chart, const QPageLayout &page, const QString &path)
{
    const bool written = write(chart.input(), chart.font(), chart.size(), page, path);
    if (!written)
        UserInteraction::current().tell(cannotWrite(path));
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
