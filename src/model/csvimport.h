#pragma once

#include <string>
#include <string_view>
#include <vector>

// A student list in comma-separated form, as spreadsheets write it. A field that begins with a
// double quote is quoted: it runs to the closing quote, may hold commas and line breaks, and
// "" inside it is one quote. Any other field runs to the next comma or the end of the line,
// quotes included. Lines end with LF or CRLF; the last may have no end. Text is UTF-8 (a
// byte-order mark is skipped); bytes that are not are read as Windows-1252.
struct CsvRow {
    int line = 0; // where the row starts in the file, counted from 1
    std::vector<std::string> fields;

    // Field `column` counted from 1; empty where the row does not reach it.
    std::string field(int column) const;
};

std::vector<CsvRow> parseCsv(std::string_view bytes);
