#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QByteArray;
class QPagedPaintDevice;

// Printouts, graphs, exports and reports are written as a gradebook is saved
// (writeOutputFile): drawn into memory first, then put on the disk whole, or not at all and
// with the reason. Nothing is ever written through a symbolic link in the way.
namespace OutputFile
{
// Writes `bytes` to `path`; false with the reason (in English, as the model gives it) in
// `error`.
bool write(const QString &path, const QByteArray &bytes, QString &error);

// The pages and names of a PDF file.
struct PdfSetup {
    QPageLayout layout;
    int resolution = 1200;
    QString title;
};

// A PDF of the pages that `paint` draws on the device it is given (false when it could not),
// written to `path` as above.
bool writePdf(const QString &path, const PdfSetup &setup,
              const std::function<bool(QPagedPaintDevice &)> &paint, QString &error);
} // namespace OutputFile
