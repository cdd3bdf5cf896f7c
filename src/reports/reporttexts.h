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

// Export.
inline QString exportCurrentTermOnly()
{
    return QStringLiteral("This command will export the current term only.");
}
inline QString exportNote()
{
    return QStringLiteral("Note: \"Open in spreadsheet program\" shows the term in the desktop's "
                          "program for CSV files. The workbook and the CSV file are saved where "
                          "you choose. Files are written in UTF-8.");
}
inline QString cannotOpenSpreadsheet()
{
    return QStringLiteral("Unable to open the spreadsheet program! Export will terminate.");
}
inline QString cannotWriteExport(const QString &path, const QString &reason)
{
    return QStringLiteral("Unable to write \"%1\": %2.").arg(path, reason);
}
inline QString replaceFile(const QString &path)
{
    return QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(path);
}
inline QString openWorkbook(const QString &path)
{
    return QStringLiteral("The workbook was saved as \"%1\".\nWould you like to open it now?")
        .arg(path);
}
} // namespace ReportTexts
