#pragma once

#include "smtpmailer.h"

#include <QString>
#include <QStringList>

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
inline QString sendReportsWithoutCategories()
{
    return QStringLiteral("No category is chosen: the reports would show only the average, "
                          "with an empty table. Send them anyway?");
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

// E-mail.
inline QString notAnAddress(const QString &address)
{
    return QStringLiteral("\"%1\" is not an e-mail address.").arg(address);
}
inline QString enterMailServer()
{
    return QStringLiteral("Please enter the name of the mail server that sends your mail (your "
                          "school or mail provider gives it, for example smtp.example.org).");
}
inline QString unencryptedOnlyLocally()
{
    return QStringLiteral("Mail without encryption may only go to a server on this computer "
                          "(localhost). Please choose STARTTLS or TLS.");
}
inline QString passwordFor(const QString &user, const QString &server)
{
    return QStringLiteral("Password of %1 on %2:").arg(user, server);
}
inline QString sendingReports()
{
    return QStringLiteral("Sending reports...");
}
inline QString sendingReportTo(const QString &student, int number, int count)
{
    return QStringLiteral("Sending the report of %1 (%2 of %3)...")
        .arg(student)
        .arg(number)
        .arg(count);
}
inline QString notSentToAddress(const QString &address)
{
    return QStringLiteral("not sent to \"%1\", which is not an e-mail address").arg(address);
}
// Why a message failed, in plain words.
inline QString mailFailure(SmtpMailer::Failure failure, long timeoutSeconds)
{
    using Failure = SmtpMailer::Failure;
    switch (failure) {
    case Failure::Cancelled:
        return QStringLiteral("Sending was cancelled");
    case Failure::LoginRefused:
        return QStringLiteral("The mail server refused the login");
    case Failure::NoAnswer:
        return QStringLiteral("The mail server did not answer for %1 seconds").arg(timeoutSeconds);
    case Failure::ConnectionClosed:
        return QStringLiteral("The mail server closed the connection");
    case Failure::Unreachable:
        return QStringLiteral("The mail server could not be reached");
    case Failure::Security:
        return QStringLiteral("The secure connection to the mail server failed");
    case Failure::Refused:
        return QStringLiteral("The mail server refused the message");
    default:
        return QStringLiteral("The message could not be sent");
    }
}
inline QString notSentBecause(const QString &reason, const QString &details)
{
    return details.isEmpty() ? reason + QLatin1Char('.')
                             : QStringLiteral("%1.\n    Details: %2").arg(reason, details);
}
inline QString mayHaveBeenDelivered(const QString &reason, const QString &details)
{
    return notSentBecause(
        QStringLiteral("may have been delivered: the whole report had reached the mail server "
                       "when this happened: %1. Please check with the recipient before sending "
                       "it again")
            .arg(reason),
        details);
}
inline QString noParentAddress()
{
    return QStringLiteral("no parent e-mail address");
}
inline QString cancelledBeforeSending()
{
    return QStringLiteral("cancelled before it was sent");
}
inline QString loginRefused()
{
    return QStringLiteral("the mail server refused the login");
}
// The summary after sending: how many went out, and each that did not with its reason.
inline QString reportsSent(int sent, const QStringList &notSent)
{
    QString text = sent == 1 ? QStringLiteral("1 report was sent.")
                             : QStringLiteral("%1 reports were sent.").arg(sent);
    if (!notSent.isEmpty())
        text += QStringLiteral("\n\nNot sent:\n") + notSent.join(QLatin1Char('\n'));
    return text;
}
inline QString noMailProgram()
{
    return QStringLiteral("Quillane could not find xdg-email, which hands messages to the "
                          "desktop's mail program. Please install the xdg-utils package.");
}
inline QString mailProgramFailed()
{
    return QStringLiteral("The desktop's mail program could not be opened.");
}
inline QString noMailProgramSetUp()
{
    return QStringLiteral("No mail program is set up on this desktop. Please choose one in the "
                          "desktop's settings (Default Applications, E-mail) and try again.");
}
inline QString gradebookAttached(const QString &path)
{
    return QStringLiteral("Your mail program has opened a new message with the gradebook "
                          "\"%1\" attached. Add the recipients and send it from there.")
        .arg(path);
}
inline QString feedbackHanded()
{
    return QStringLiteral("Your mail program has opened your feedback as a new message. Please "
                          "send it from there.");
}
} // namespace ReportTexts
