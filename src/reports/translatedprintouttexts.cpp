#include "translatedprintouttexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{
std::string translated(const char *text)
{
    return QCoreApplication::translate("PrintoutTexts", text).toStdString();
}
} // namespace

PrintoutTexts translatedPrintoutTexts()
{
    PrintoutTexts words;
    words.title =
        translated(QT_TRANSLATE_NOOP("PrintoutTexts", "%1 which is taught by %2 (%3 credits)."));
    words.yearOverview = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Year Overview"));
    words.overview = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Overview"));
    words.studentId = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Student ID"));
    words.classAverage = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Class Avg"));
    words.minimum = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Minimum"));
    words.maximum = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Maximum"));
    words.firstName = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "First Name"));
    words.lastName = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Last Name"));
    words.totalUnexcused =
        translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Total\nUnexcused\nAbsents"));
    words.totalExcused = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Total\nExcused\nAbsents"));
    words.totalLate = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Total\nLate\nMinutes"));
    words.average = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Average"));
    words.averageLine = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Avg: %1"));
    words.name = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Name"));
    words.weight = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Weight"));
    words.mark = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Mark"));
    words.excused = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Excused"));
    words.missing = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Missing (counts as 0)"));
    words.late = translated(QT_TRANSLATE_NOOP("PrintoutTexts", "Handed in late"));
    words.decimalSign = QString(QLocale().decimalPoint()).toStdString();
    return words;
}
