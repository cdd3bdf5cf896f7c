/*
 * Builds the texts the roster shows about an import, as free functions that take their facts as
 * arguments and keep no state. Line numbers pass through numberList, which lineList wraps into a
 * phrase; the functions with a lines parameter put such a phrase into their sentence unchanged, so
 * it must be ready for display. noStudent picks one sentence by the kind it is given. Texts are
 * looked up in the translation context "RosterTexts": translate itself fills in %n, and arg fills
 * the numbered markers afterwards.
 */
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "studentimport.h"

#include <vector>

// The roster's messages, in one place.
namespace RosterTexts
{
// Line numbers of the import file for a message, in the window's language: every one of a
// few, else the first `shown` and how many more ("2, 3, 4, 5, 6 and 29 more"), so that a file
// of thousands of bad lines still gives a message that fits the screen. With `lastJoined`,
// the last of all the numbers written out follows "and" ("3, 5 and 9") and each is written as
// the locale groups its digits ("1,200"); without, each is written plain.
inline QString numberList(const std::vector<int> &lines, size_t shown, bool lastJoined)
{
    // At least one number is written even if shown is 0, so the text cannot start with a bare
    // "and". With 34 lines and shown 5, written is 5 and more is 29; with no line both are 0 and
    // the result is an empty string.
    const size_t written = lines.size() <= shown ? lines.size() : std::max<size_t>(shown, 1);
    QStringList numbers;
    for (size_t i = 0; i < written; ++i)
        numbers.append(lastJoined ? QLocale().toString(lines[i]) : QString::number(lines[i]));
    const int more = static_cast<int>(lines.size() - written);
    // The numbers are joined by commas alone here, even with lastJoined, because "and" already
    // leads to the count left out. translate picks the plural form from more.
    if (more > 0)
        return QCoreApplication::translate("RosterTexts", "%1 and %n more", nullptr, more)
            .arg(numbers.join(QStringLiteral(", ")));
    if (!lastJoined || numbers.size() < 2)
        return numbers.join(QStringLiteral(", "));
    // takeLast also removes the number from the list, so 3, 5, 9 leaves "3, 5" to stand before
    // "and 9".
    const QString last = numbers.takeLast();
    return QCoreApplication::translate("RosterTexts", "%1 and %2")
        .arg(numbers.join(QStringLiteral(", ")), last);
}
// "line 7", "lines 3 and 5", "lines 3, 5, 9 and 1,200 more"; empty for no line.
inline QString lineList(const std::vector<int> &lines)
{
    // Without this, an empty list would give the word "lines" with nothing after it.
    if (lines.empty())
        return {};
    const QString numbers = numberList(lines, 3, true);
    return lines.size() == 1 ? QCoreApplication::translate("RosterTexts", "line %1").arg(numbers)
                             : QCoreApplication::translate("RosterTexts", "lines %1").arg(numbers);
}
inline QString importFileError()
{
    return QCoreApplication::translate(
        "RosterTexts", "There was an error using the import file. Please make sure no other "
                       "applications are using it and try again.");
}
inline QString importFileTooLarge(const QString &why)
{
    // The sentence adds its own full stop, so why has to come without one.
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
    // The first arg fills %1, the lowest marker, though it stands last in the text; the second
    // then fills both places of %2.
    return QCoreApplication::translate(
               "RosterTexts", "Entries longer than %2 characters were shortened to %2 (%1).")
        .arg(lines)
        .arg(characters);
}
inline QString skipKnownStudents(int count, const QString &lines)
{
    // One student has a sentence of its own, since the English source of the other form has no
    // singular. Any other count, 0 included, takes the second form, where translate puts count in
    // for %n before arg adds the lines.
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
// Why a class list gives no student with the columns chosen, in one sentence.
inline QString noStudent(const StudentImport::NoStudent &why)
{
    using Separator = CsvTable::Separator;
    // The cases return their sentence, except None, which leaves the switch and gives the empty
    // string at the end.
    switch (why.kind) {
    case StudentImport::NoStudent::None:
        break;
    case StudentImport::NoStudent::NoStudentLines:
        return why.heading
                   ? QCoreApplication::translate("RosterTexts",
                                                 "The file has no student lines below its heading.")
                   : QCoreApplication::translate("RosterTexts", "The file has no student lines.");
    case StudentImport::NoStudent::OneFieldPerLine:
        // Most often a list separated by another sign than the one it is read with.
        return why.separator == Separator::Semicolon
                   ? QCoreApplication::translate(
                         "RosterTexts",
                         "Every line is one field: is the list separated by something other "
                         "than a semicolon?")
               : why.separator == Separator::Tab
                   ? QCoreApplication::translate(
                         "RosterTexts",
                         "Every line is one field: is the list separated by something other "
                         "than a tab?")
                   : QCoreApplication::translate(
                         "RosterTexts",
                         "Every line is one field: is the list separated by something other "
                         "than a comma?");
    case StudentImport::NoStudent::NoNameColumn:
        // 0 stands for a column not chosen. The last branch tests nothing more, so it relies on
        // last being 0 whenever first is not.
        return why.first == 0 && why.last == 0
                   ? QCoreApplication::translate(
                         "RosterTexts", "No column is chosen for the first name and the last name.")
               : why.first == 0
                   ? QCoreApplication::translate("RosterTexts",
                                                 "No column is chosen for the first name.")
                   : QCoreApplication::translate("RosterTexts",
                                                 "No column is chosen for the last name.");
    case StudentImport::NoStudent::ColumnsPastLines: {
        const QString separated = why.separator == Separator::Semicolon
                                      ? QCoreApplication::translate("RosterTexts", "semicolons")
                                  : why.separator == Separator::Tab
                                      ? QCoreApplication::translate("RosterTexts", "tabs")
                                      : QCoreApplication::translate("RosterTexts", "commas");
        const int widest = static_cast<int>(why.widest);
        // A widest line of one column has wording of its own; for any other value %n shows the
        // number and picks the plural form.
        const QString text =
            widest == 1
                ? QCoreApplication::translate(
                      "RosterTexts", "No line has both a first name in column %1 and a last name "
                                     "in column %2: the lines, separated by %3, have only one "
                                     "column.")
                : QCoreApplication::translate(
                      "RosterTexts",
                      "No line has both a first name in column %1 and a last name in column %2: "
                      "the lines, separated by %3, have at most %n columns.",
                      nullptr, widest);
        // Both texts use %1, %2 and %3 in the same roles, so one chain serves them: each arg fills
        // the lowest marker left.
        return text.arg(why.first).arg(why.last).arg(separated);
    }
    case StudentImport::NoStudent::NoLineWithNames:
        return QCoreApplication::translate(
                   "RosterTexts",
                   "No line has both a first name in column %1 and a last name in column %2.")
            .arg(why.first)
            .arg(why.last);
    }
    return {};
}
inline QString importFirst()
{
    return QCoreApplication::translate("RosterTexts", "Please click Import before clicking Next.");
}
} // namespace RosterTexts
