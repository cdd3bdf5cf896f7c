/*
 * Writes a graph to a picture or PDF file, or paints it on a paged device. The suffix of the path
 * decides in write: a PDF goes through paintPages, anything else through drawPicture, which
 * finishes the bytes in memory before OutputFile gets them. Pictures grow to hold the whole graph
 * and are refused beyond a limit, while pages split it.
 */
#include "graphfile.h"

#include "graphpages.h"
#include "outputfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace GraphFile
{
namespace
{
// A picture: PNG or SVG, drawn at the screen's 96 dots an inch, into `bytes`.
bool drawPicture(const GraphInput &input, const QFont &font, QSize size, bool svgFile,
                 QByteArray &bytes, QString &error)
{
    size = pictureSize(input, font, size);
    // Checked before any image is allocated: a graph that needs a side of 25000 pixels stops here,
    // over the limit of 20000.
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
        // The resolution of a plain QImage, the same kind of device that pictureSize measures on,
        // so that the text takes the room that was reckoned for it.
        svg.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
        svg.setTitle(QObject::tr("Graph"));
        QPainter painter;
        if (painter.begin(&svg)) {
            draw(painter);
            // Ending the painter completes the SVG in the buffer, so the result counts only after
            // that.
            drawn = painter.end();
        }
    } else {
        QImage image(size, QImage::Format_RGB32);
        // The image is null when its memory could not be had.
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
} // namespace

bool paintPages(const GraphInput &input, QPagedPaintDevice &device, int from, int to)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page(0, 0, device.width(), device.height());
    const GraphPages pages(input, painter.font(), &device, page);
    const int first = from > 0 ? from - 1 : 0;
    // From 2 to 9 of 5 pages gives the indexes 1 to 4, so pages 2 to 5 are painted; 0 and 0 give
    // all of them.
    const int last = to > 0 ? std::min(to, pages.count()) - 1 : pages.count() - 1;
    for (int index = first; index <= last; ++index) {
        // The device begins with a page already open, so a new one is asked for only between
        // pages.
        if (index > first && !device.newPage())
            return false;
        painter.fillRect(page, Qt::white);
        painter.setPen(Qt::black);
        pages.paint(painter, index);
    }
    return painter.end();
}

int pageCount(const GraphInput &input, const QPagedPaintDevice &device)
{
    return GraphPages(input, QFont(), &device, QRect(0, 0, device.width(), device.height()))
        .count();
}

QSize pictureSize(const GraphInput &input, const QFont &font, QSize size)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    return wholeGraphSize(font, &probe, size, input);
}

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
    // Other suffixes, or none, count as pictures too, as in write, where what is neither PDF nor
    // SVG is encoded as PNG.
    return QFileInfo(path).suffix().toLower() != QLatin1String("pdf");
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
    // A refused or failed drawing ends the expression here, before the file is touched.
    return drawPicture(input, font, size, suffix == QLatin1String("svg"), bytes, error) &&
           OutputFile::write(path, bytes, error);
}
} // namespace GraphFile
