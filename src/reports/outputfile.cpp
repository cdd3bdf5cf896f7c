#include "outputfile.h"

#include "filestorage.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPdfWriter>

namespace OutputFile
{
bool write(const QString &path, const QByteArray &bytes, QString &error)
{
    std::string reason;
    if (writeOutputFile(QFile::encodeName(path).toStdString(), bytes.toStdString(), reason))
        return true;
    error = QString::fromStdString(reason);
    return false;
}

bool writePdf(const QString &path, const PdfSetup &setup,
              const std::function<bool(QPagedPaintDevice &)> &paint, QString &error)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(setup.resolution);
        pdf.setPageLayout(setup.layout);
        pdf.setCreator(QStringLiteral("Quillane"));
        pdf.setTitle(setup.title);
        if (!paint(pdf)) {
            error = QStringLiteral("the pages could not be drawn");
            return false;
        }
    }
    return write(path, bytes, error);
}
} // namespace OutputFile
