#pragma once

#include <array>
#include <initializer_list>
#include <string>

// Marks an English word for Qt's translation tools, which read this header for the window's
// translations (translatedPrintoutTexts looks each word up); to the compiler it is the word.
// The same definition as Qt's, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The words the printouts and the e-mail reports write, and the sign of their decimal numbers.
// The model writes English with points; the window hands in its own language's words and its
// locale's sign. A "%1" stands for what the printout puts in its place.
struct PrintoutTexts {
    // The class summary's title and subtitle.
    std::string title =
        QT_TRANSLATE_NOOP("PrintoutTexts", "%1 which is taught by %2 (%3 credits).");
    std::string yearOverview = QT_TRANSLATE_NOOP("PrintoutTexts", "Year Overview");
    std::string overview = QT_TRANSLATE_NOOP("PrintoutTexts", "Overview");
    // The class summary's fixed column headings (a line break where a heading breaks).
    std::string studentId = QT_TRANSLATE_NOOP("PrintoutTexts", "Student ID");
    std::string classAverage = QT_TRANSLATE_NOOP("PrintoutTexts", "Class Avg");
    std::string minimum = QT_TRANSLATE_NOOP("PrintoutTexts", "Minimum");
    std::string maximum = QT_TRANSLATE_NOOP("PrintoutTexts", "Maximum");
    std::string firstName = QT_TRANSLATE_NOOP("PrintoutTexts", "First Name");
    std::string lastName = QT_TRANSLATE_NOOP("PrintoutTexts", "Last Name");
    std::string totalUnexcused = QT_TRANSLATE_NOOP("PrintoutTexts", "Total\nUnexcused\nAbsents");
    std::string totalExcused = QT_TRANSLATE_NOOP("PrintoutTexts", "Total\nExcused\nAbsents");
    std::string totalLate = QT_TRANSLATE_NOOP("PrintoutTexts", "Total\nLate\nMinutes");
    std::string average = QT_TRANSLATE_NOOP("PrintoutTexts", "Average");
    // The student printout's and the report's words.
    std::string averageLine = QT_TRANSLATE_NOOP("PrintoutTexts", "Avg: %1");
    std::string name = QT_TRANSLATE_NOOP("PrintoutTexts", "Name");
    std::string weight = QT_TRANSLATE_NOOP("PrintoutTexts", "Weight");
    std::string mark = QT_TRANSLATE_NOOP("PrintoutTexts", "Mark");
    // A mark's status, on the line under its assignment.
    std::string excused = QT_TRANSLATE_NOOP("PrintoutTexts", "Excused");
    std::string missing = QT_TRANSLATE_NOOP("PrintoutTexts", "Missing (counts as 0)");
    std::string late = QT_TRANSLATE_NOOP("PrintoutTexts", "Handed in late");
    // The sign between a number's whole part and its decimals.
    std::string decimalSign = ".";

    // Every word above (not the decimal sign), for a translation to replace.
    std::array<std::string *, 20> words()
    {
        return {&title,        &yearOverview, &overview,  &studentId,   &classAverage,
                &minimum,      &maximum,      &firstName, &lastName,    &totalUnexcused,
                &totalExcused, &totalLate,    &average,   &averageLine, &name,
                &weight,       &mark,         &excused,   &missing,     &late};
    }

    // `pattern` with %1, %2, ... replaced by `values`, in one pass (a "%2" in a value stays).
    static std::string fill(const std::string &pattern, std::initializer_list<std::string> values);
    // `text` with the point of each decimal number (between two digits) as the decimal sign.
    std::string number(std::string text) const;
};
