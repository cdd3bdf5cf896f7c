#include "graphoutput.h"

#include "cchartview.h"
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
bool paintOn(const CChartView &chart, QPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
    painter.setPen(Qt::black);
    chart.render(painter, QRect(0, 0, device.width(), device.height()));
    return painter.end();
}

QString cannotWrite(const QString &path)
{
    return QObject::tr("Unable to write \"%1\". Check that the folder exists and that you may "
                       "write there.")
        .arg(path);
}
} // namespace

bool print(const CChartView &chart, QPrinter &printer, Mode mode, const QString &docName,
           QWidget *parent)
{
    UserInteraction &ui = UserInteraction::current();
    printer.setDocName(docName);
    if (mode == Preview) {
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter *target) { paintOn(chart, *target); });
        ui.runDialog(preview);
        return true;
    }
    if (mode == WithPrintDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, 1); // a graph is one page
        if (ui.runDialog(dialog) != QDialog::Accepted)
            return false;
    }
    if (paintOn(chart, printer))
        return true;
    ui.tell(printer.outputFileName().isEmpty()
                ? QObject::tr("The printer could not be started, so nothing was printed.")
                : cannotWrite(printer.outputFileName()));
    return false;
}

bool saveTo(const CChartView &chart, const QPageLayout &page, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(chart.size());
        svg.setViewBox(QRect(QPoint(0, 0), chart.size()));
        svg.setTitle(QObject::tr("Graph"));
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            painter.fillRect(QRect(QPoint(0, 0), chart.size()), Qt::white);
            painter.setPen(Qt::black);
            painter.setFont(chart.font());
            chart.render(painter, QRect(QPoint(0, 0), chart.size()));
            written = painter.end() && QFileInfo(path).size() > 0;
        }
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setPageLayout(page);
        pdf.setCreator(QStringLiteral("Quillane"));
        written = paintOn(chart, pdf);
    } else {
        QImage image(chart.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(chart.font());
        chart.render(painter, image.rect());
        painter.end();
        written = image.save(path, "PNG");
    }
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
