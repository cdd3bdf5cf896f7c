#pragma once

#include "marknote.h"

#include <optional>
#include <string>
#include <vector>

class CClass;
class GradingScale;

// One field of the export table: a text (an ID, a name, a date), or a number field (a mark,
// an average or a weight, which may also hold "*" or a letter).
struct ExportField {
    std::string text;
    bool number = false;
    // A number field's value unrounded (a mark as entered, an average as the shortest decimal
    // that reads back as the computed value); empty where the text is no number.
    std::optional<double> exact = std::nullopt;
    // A mark's status (its text is "EX" or "M" for Excused and Missing) and the teacher's
    // comment on it; the workbook keeps them as the cell's comment.
    MarkStatus status = MarkStatus::None;
    std::string comment = {};
};
using ExportRow = std::vector<ExportField>;

// A term as the export table: the title line, an empty line, the names, dates and weights
// lines of the term's categories and assignments, and one line per student in the order of
// the class list. Averages are letters unless `numbersOnly`; marks are points, "EX" where the
// student is excused and "M" where the mark is missing (it counts as 0).
std::vector<ExportRow> BuildTermExport(const CClass &cls, int term, bool numbersOnly,
                                       const GradingScale &scale);

// The table as comma-separated text with CRLF line ends. A field holding a comma, a quote, CR
// or LF is quoted; a text field that a spreadsheet would take for a formula (it begins with
// =, +, -, @, a tab or CR) gets a leading apostrophe. Other fields are written as they are.
std::string WriteExportCsv(const std::vector<ExportRow> &rows);
