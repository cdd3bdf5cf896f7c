#pragma once

#include <initializer_list>
#include <string>

// The words the printouts and the e-mail reports write, and the sign of their decimal numbers.
// The model writes English with points; the window hands in its own language's words and its
// locale's sign. A "%1" stands for what the printout puts in its place.
struct PrintoutTexts {
    // The class summary's title and subtitle.
    std::string title = "%1 which is taught by %2 (%3 credits).";
    std::string yearOverview = "Year Overview";
    std::string overview = "Overview";
    // The class summary's fixed column headings (a line break where a heading breaks).
    std::string studentId = "Student ID";
    std::string classAverage = "Class Avg";
    std::string minimum = "Minimum";
    std::string maximum = "Maximum";
    std::string firstName = "First Name";
    std::string lastName = "Last Name";
    std::string totalUnexcused = "Total\nUnexcused\nAbsents";
    std::string totalExcused = "Total\nExcused\nAbsents";
    std::string totalLate = "Total\nLate\nMinutes";
    std::string average = "Average";
    // The student printout's and the report's words.
    std::string averageLine = "Avg: %1";
    std::string name = "Name";
    std::string weight = "Weight";
    std::string mark = "Mark";
    // A mark's status, on the line under its assignment.
    std::string excused = "Excused";
    std::string missing = "Missing (counts as 0)";
    std::string late = "Handed in late";
    // The sign between a number's whole part and its decimals.
    std::string decimalSign = ".";

    // `pattern` with %1, %2, ... replaced by `values`, in one pass (a "%2" in a value stays).
    static std::string fill(const std::string &pattern, std::initializer_list<std::string> values);
    // `text` with the point of each decimal number (between two digits) as the decimal sign.
    std::string number(std::string text) const;
};
