#pragma once

#include <QString>

// The roster's messages, in one place.
namespace RosterTexts
{
inline QString importFileError()
{
    return QStringLiteral("There was an error using the import file. Please make sure no other "
                          "applications are using it and try again.");
}
inline QString importFileTooLarge(const QString &why)
{
    return QStringLiteral("This file cannot be imported: %1.").arg(why);
}
inline QString unclosedQuote(const QString &lines)
{
    return QStringLiteral("A quotation mark is never closed on %1: that line was read up to its "
                          "end, and the lines after it as lines of their own. Please check those "
                          "students before you add them.")
        .arg(lines);
}
inline QString entriesShortened(const QString &lines, int characters)
{
    return QStringLiteral("Entries longer than %2 characters were shortened to %2 (%1).")
        .arg(lines)
        .arg(characters);
}
inline QString skipKnownStudents(int count, const QString &lines)
{
    return count == 1 ? QStringLiteral("One student of the file is in the class already (%1). "
                                       "Skip this student?\n\nYes skips the student; No adds "
                                       "the student again.")
                            .arg(lines)
                      : QStringLiteral("%1 students of the file are in the class already (%2). "
                                       "Skip them?\n\nYes skips them; No adds them again.")
                            .arg(count)
                            .arg(lines);
}
inline QString knownStudentsSkipped(const QString &lines)
{
    return QStringLiteral("Students already in the class were not added again: %1.").arg(lines);
}
inline QString importFirst()
{
    return QStringLiteral("Please click Import before clicking Next.");
}
} // namespace RosterTexts
