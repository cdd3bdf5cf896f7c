#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What poppler makes of a PDF file: its text laid out as on the page, and its page count.
// `page` counts from 1; 0 means every page (pages are then separated by form feeds).
QString pdfText(const QString &path, int page = 0);
QStringList pdfPages(const QString &path);
int pdfPageCount(const QString &path);

// The words of one page with their boxes, in points from the page's top left.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
QList<PdfWord> pdfWords(const QString &path, int page);
