#pragma once

#include <QString>

// Every caption and message of printing, in one place.
namespace ReportTexts
{
inline QString printCaption()
{
    return QStringLiteral("Print");
}
inline QString emailReportCaption()
{
    return QStringLiteral("Send E-Mail Report");
}
inline QString selectTerms()
{
    return QStringLiteral("Please select terms.");
}
inline QString selectGroups()
{
    return QStringLiteral("Please select groups.");
}
inline QString selectAssignments()
{
    return QStringLiteral("Please select assignments.");
}
inline QString levelNote()
{
    return QStringLiteral("Note: The gradebook prints the year overview, current term or current "
                          "category. Please select the year overview, term, or category before "
                          "starting print.");
}
inline QString tooManyStudents()
{
    return QStringLiteral("You may not print more than 35 students at one time.  Please try "
                          "again.");
}
inline QString tooManyGroups()
{
    return QStringLiteral("You have selected too many groups per student.  Not all of the groups "
                          "and their assignments will print.");
}
// The output could not be opened: `where` is the file, or empty for a printer.
inline QString cannotPrint(const QString &where)
{
    return where.isEmpty()
               ? QStringLiteral("The printer could not be started, so nothing was printed.")
               : QStringLiteral("Unable to write the printout to \"%1\". Check that the folder "
                                "exists and that you may write there.")
                     .arg(where);
}
} // namespace ReportTexts
