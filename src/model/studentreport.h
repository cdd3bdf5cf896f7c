#pragma once

#include "printoutdata.h"

#include <string>

// The report mailed to a student's parents: the student's average and, at the year overview,
// every term; at a term, the chosen categories with their assignments. The same content as
// HTML (every text from the gradebook escaped) and as plain text.
struct StudentReport {
    std::string html;
    std::string text;
};
StudentReport BuildStudentReport(const PrintoutData &data, int student);

// `text` with &, <, >, " and ' written as entities.
std::string HtmlEscape(const std::string &text);
