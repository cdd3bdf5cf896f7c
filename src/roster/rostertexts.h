#pragma once

#include <QCoreApplication>
#include <QString>

// The roster's messages, in one place.
namespace RosterTexts
{
inline QString importFileError()
{
    return QCoreApplication::translate(
        "RosterTexts", "There was an error using the import file. Please make sure no other "
                       "applications are using it and try again.");
}
inline QString importFileTooLarge(const QString &why)
{
    return QCoreApplication::translate("RosterTexts", "This file cannot be imported: %1.").arg(why);
}
inline QString unclosedQuote(const QString &lines)
{
    return QCoreApplication::translate(
               "RosterTexts",
               "A quotation mark is never closed on %1: that line was read up to its "
               "end, and the lines after it as lines of their own. Please check those "
               "students before you add them.")
        .arg(lines);
}
inline QString entriesShortened(const QString &lines, int characters)
{
    return QCoreApplication::translate(
               "RosterTexts", "Entries longer than %2 characters were shortened to %2 (%1).")
        .arg(lines)
        .arg(characters);
}
inline QString skipKnownStudents(int count, const QString &lines)
{
    return count == 1 ? QCoreApplication::translate(
                            "RosterTexts", "One student of the file is in the class already (%1). "
                                           "Skip this student?\n\nYes skips the student; No adds "
                                           "the student again.")
                            .arg(lines)
                      : QCoreApplication::translate(
                            "RosterTexts",
                            "%n students of the file are in the class already (%1). Skip "
                            "them?\n\nYes skips them; No adds them again.",
                            nullptr, count)
                            .arg(lines);
}
inline QString knownStudentsSkipped(const QString &lines)
{
    return QCoreApplication::translate("RosterTexts",
                                       "Students already in the class were not added again: %1.")
        .arg(lines);
}
inline QString importFirst()
{
    return QCoreApplication::translate("RosterTexts", "Please click Import before clicking Next.");
}
} // namespace RosterTexts
