/*
 * Draws a PDF into memory through the caller's paint function and hands the finished bytes to
 * writeOutputFile, so a drawing that fails never reaches the disk.
 */
#include "outputfile.h"

#include "filestorage.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPdfWriter>

#include <string_view>

namespace OutputFile
{
bool write(const QString &path, const QByteArray &bytes, QString &error)
{
    std::string reason;
    // Read where they are: a long graph's PDF is not copied again.
    if (writeOutputFile(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                        reason))
        return true;
    error = QString::fromStdString(reason);
    return false;
}

bool writePdf(const QString &path, const PdfSetup &setup,
              const std::function<bool(QPagedPaintDevice &)> &paint, QString &error)
{
    // The inner block destroys the writer first and then its buffer, so nothing can still add to
    // the bytes when write reads them.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(setup.resolution);
        pdf.setPageLayout(setup.layout);
        pdf.setCreator(QStringLiteral("Quillane"));
        pdf.setTitle(setup.title);
        // paint returns only true or false, so the reason given here is a fixed text.
        if (!paint(pdf)) {
            error = QStringLiteral("the pages could not be drawn");
            return false;
        }
    }
    return write(path, bytes, error);
}
} // namespace OutputFile
