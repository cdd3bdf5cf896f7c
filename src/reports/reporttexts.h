/*
 * Supplies the texts for printing, export and e-mail, looked up in the "ReportTexts" translation
 * context when a function is called, so the language loaded at that time applies. Some are whole
 * sentences, others are pieces without a full stop that go into a longer text. mailFailure and
 * addressRefused give such reasons, notSentBecause and mayHaveBeenDelivered wrap a reason and add
 * the stop, and reportsSent joins a list of entries into the summary.
 */
#pragma once

#include "smtpmailer.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every caption and message of printing, in one place.
namespace ReportTexts
{
inline QString printCaption()
{
    return QCoreApplication::translate("ReportTexts", "Print");
}
inline QString emailReportCaption()
{
    return QCoreApplication::translate("ReportTexts", "Send E-Mail Report");
}
inline QString sendReportsWithoutCategories()
{
    return QCoreApplication::translate(
        "ReportTexts", "No category is chosen: the reports would show only the average, "
                       "with an empty table. Send them anyway?");
}
inline QString selectTerms()
{
    return QCoreApplication::translate("ReportTexts", "Please select terms.");
}
inline QString selectGroups()
{
    return QCoreApplication::translate("ReportTexts", "Please select groups.");
}
inline QString selectAssignments()
{
    return QCoreApplication::translate("ReportTexts", "Please select assignments.");
}
// The note of the export, print and e-mail dialogs of a gradebook with a password.
inline QString unprotectedOutput()
{
    return QCoreApplication::translate(
        "ReportTexts", "This gradebook is encrypted with its password, but what you export, "
                       "print or send from it is not: anyone who gets the output can read it.");
}
inline QString levelNote()
{
    return QCoreApplication::translate(
        "ReportTexts", "Note: The gradebook prints the year overview, current term or current "
                       "category. Please select the year overview, term, or category before "
                       "starting print.");
}
inline QString emailLevelNote()
{
    return QCoreApplication::translate(
        "ReportTexts", "Note: At the year overview a report shows every term; at a term, the "
                       "categories chosen with their assignments. Please select the year "
                       "overview or a term before sending the reports.");
}
inline QString tooManyStudents()
{
    // The 35 is part of the text, while PrintFlow::run tests against ClassSummary::maxStudents. If
    // that limit changes, this text and its translations have to change with it.
    return QCoreApplication::translate(
        "ReportTexts", "You may not print more than 35 students at one time.  Please try "
                       "again.");
}
inline QString tooManyGroups()
{
    return QCoreApplication::translate(
        "ReportTexts", "You have selected too many groups per student.  Not all of the groups "
                       "and their assignments will print.");
}
// The output could not be opened: `where` is the file, or empty for a printer.
inline QString cannotPrint(const QString &where)
{
    return where.isEmpty()
               ? QCoreApplication::translate(
                     "ReportTexts", "The printer could not be started, so nothing was printed.")
               : QCoreApplication::translate(
                     "ReportTexts", "Unable to write the printout to \"%1\". Check that the folder "
                                    "exists and that you may write there.")
                     .arg(where);
}

// Export.
inline QString exportCurrentTermOnly()
{
    return QCoreApplication::translate("ReportTexts",
                                       "This command will export the current term only.");
}
inline QString exportNote()
{
    return QCoreApplication::translate(
        "ReportTexts", "Note: \"Open in spreadsheet program\" shows the term in the desktop's "
                       "program for CSV files. The workbook and the CSV file are saved where "
                       "you choose. Files are written in UTF-8.");
}
inline QString cannotOpenSpreadsheet()
{
    return QCoreApplication::translate(
        "ReportTexts", "Unable to open the spreadsheet program! Export will terminate.");
}
inline QString cannotWriteExport(const QString &path, const QString &reason)
{
    // The full stop follows %2, so the reason should come without one. Both values go in with a
    // single arg call: a path that contains "%2" is then kept as it is, while chained calls would
    // put the reason into it.
    return QCoreApplication::translate("ReportTexts", "Unable to write \"%1\": %2.")
        .arg(path, reason);
}
inline QString replaceFile(const QString &path)
{
    return QCoreApplication::translate("ReportTexts",
                                       "\"%1\" already exists.\nDo you want to replace it?")
        .arg(path);
}
inline QString openWorkbook(const QString &path)
{
    return QCoreApplication::translate(
               "ReportTexts", "The workbook was saved as \"%1\".\nWould you like to open it now?")
        .arg(path);
}

// E-mail.
inline QString notAnAddress(const QString &address)
{
    return QCoreApplication::translate("ReportTexts", "\"%1\" is not an e-mail address.")
        .arg(address);
}
inline QString enterMailServer()
{
    return QCoreApplication::translate(
        "ReportTexts", "Please enter the name of the mail server that sends your mail (your "
                       "school or mail provider gives it, for example smtp.example.org).");
}
inline QString unencryptedOnlyLocally()
{
    return QCoreApplication::translate(
        "ReportTexts", "Mail without encryption may only go to a server on this computer "
                       "(localhost). Please choose STARTTLS or TLS.");
}
inline QString passwordFor(const QString &user, const QString &server)
{
    // MailPassword::obtain uses this as the label of its dialog. The single arg call keeps a "%2"
    // in the user name from being replaced by the server.
    return QCoreApplication::translate("ReportTexts", "Password of %1 on %2:").arg(user, server);
}
inline QString sendingReports()
{
    return QCoreApplication::translate("ReportTexts", "Sending reports...");
}
inline QString sendingReportTo(const QString &student, int number, int count)
{
    // number counts from 1, while MailSender::starting counts from 0: its index 2 in a run of 12
    // is the report shown as "(3 of 12)".
    return QCoreApplication::translate("ReportTexts", "Sending the report of %1 (%2 of %3)...")
        .arg(student)
        .arg(number)
        .arg(count);
}
inline QString notSentToAddress(const QString &address)
{
    return QCoreApplication::translate("ReportTexts",
                                       "not sent to \"%1\", which is not an e-mail address")
        .arg(address);
}
// Why a message failed, in plain words.
inline QString mailFailure(SmtpMailer::Failure failure, long timeoutSeconds)
{
    using Failure = SmtpMailer::Failure;
    // These texts have no full stop, because notSentBecause and mayHaveBeenDelivered put a reason
    // into a longer text and add it. Failure::None and any value without a case of its own get the
    // general text at the end.
    switch (failure) {
    case Failure::Cancelled:
        return QCoreApplication::translate("ReportTexts", "Sending was cancelled");
    case Failure::LoginRefused:
        return QCoreApplication::translate("ReportTexts", "The mail server refused the login");
    case Failure::NoAnswer: {
        const int seconds = static_cast<int>(timeoutSeconds);
        // One second has its own text: %n finds plural forms only in a loaded translation, so
        // without one the English would read "1 seconds".
        if (seconds == 1)
            return QCoreApplication::translate("ReportTexts",
                                               "The mail server did not answer for 1 second");
        return QCoreApplication::translate(
            "ReportTexts", "The mail server did not answer for %n seconds", nullptr, seconds);
    }
    case Failure::ConnectionClosed:
        return QCoreApplication::translate("ReportTexts", "The mail server closed the connection");
    case Failure::Unreachable:
        return QCoreApplication::translate("ReportTexts", "The mail server could not be reached");
    case Failure::Security:
        return QCoreApplication::translate("ReportTexts",
                                           "The secure connection to the mail server failed");
    case Failure::Refused:
        return QCoreApplication::translate("ReportTexts", "The mail server refused the message");
    default:
        return QCoreApplication::translate("ReportTexts", "The message could not be sent");
    }
}
inline QString addressRefused(const QString &address)
{
    // More exact than mailFailure, whose text for a refused message names no address. It has no
    // full stop either, so it can serve as the reason in notSentBecause.
    return QCoreApplication::translate("ReportTexts", "The mail server refused the address \"%1\"")
        .arg(address);
}
inline QString notSentBecause(const QString &reason, const QString &details)
{
    // "Sending was cancelled" without details becomes "Sending was cancelled." With details, they
    // follow on a line of their own, indented by four spaces, and no full stop is added after
    // them.
    return details.isEmpty() ? reason + QLatin1Char('.')
                             : QCoreApplication::translate("ReportTexts", "%1.\n    Details: %2")
                                   .arg(reason, details);
}
inline QString mayHaveBeenDelivered(const QString &reason, const QString &details)
{
    // The reason goes into the longer text first, and the result is then the reason for
    // notSentBecause, which adds the full stop and the details. A cancel reads "when this
    // happened: Sending was cancelled. Please check with the recipient".
    return notSentBecause(
        QCoreApplication::translate(
            "ReportTexts", "may have been delivered: the whole report had reached the mail server "
                           "when this happened: %1. Please check with the recipient before sending "
                           "it again")
            .arg(reason),
        details);
}
inline QString noParentAddress()
{
    return QCoreApplication::translate("ReportTexts", "no parent e-mail address");
}
inline QString cancelledBeforeSending()
{
    // MailSender leaves the failure at None for reports it had not begun when the cancel came, so
    // mailFailure would give only its general text for them.
    return QCoreApplication::translate("ReportTexts", "cancelled before it was sent");
}
inline QString loginRefused()
{
    // After a refused login MailSender marks the remaining reports by their kind alone and leaves
    // their failure at None. This text fits that kind, where mailFailure would say only that the
    // message could not be sent.
    return QCoreApplication::translate("ReportTexts", "the mail server refused the login");
}
// The summary after sending: how many went out, and each that did not with its reason.
inline QString reportsSent(int sent, const QStringList &notSent)
{
    // Zero takes the %n text too and gives "0 reports were sent."; one has its own text for the
    // same reason as the single second in mailFailure.
    QString text = sent == 1 ? QCoreApplication::translate("ReportTexts", "1 report was sent.")
                             : QCoreApplication::translate("ReportTexts", "%n reports were sent.",
                                                           nullptr, sent);
    // With an empty list the summary is the first sentence alone. An entry may span two lines when
    // notSentBecause added details, and their indent sets them off from the next entry.
    if (!notSent.isEmpty())
        text += QCoreApplication::translate("ReportTexts", "\n\nNot sent:\n") +
                notSent.join(QLatin1Char('\n'));
    return text;
}
inline QString noMailProgram()
{
    return QCoreApplication::translate(
        "ReportTexts", "Quillane could not find xdg-email, which hands messages to the "
                       "desktop's mail program. Please install the xdg-utils package.");
}
inline QString mailProgramFailed()
{
    return QCoreApplication::translate("ReportTexts",
                                       "The desktop's mail program could not be opened.");
}
inline QString noMailProgramSetUp()
{
    // Differs from noMailProgram: there the xdg-email tool itself is missing, here the desktop has
    // no mail program chosen for it to open.
    return QCoreApplication::translate(
        "ReportTexts", "No mail program is set up on this desktop. Please choose one in the "
                       "desktop's settings (Default Applications, E-mail) and try again.");
}
inline QString gradebookAttached(const QString &path)
{
    return QCoreApplication::translate(
               "ReportTexts", "Your mail program has opened a new message with the gradebook "
                              "\"%1\" attached. Add the recipients and send it from there.")
        .arg(path);
}
inline QString feedbackHanded()
{
    return QCoreApplication::translate(
        "ReportTexts", "Your mail program has opened your feedback as a new message. Please "
                       "send it from there.");
}
} // namespace ReportTexts
