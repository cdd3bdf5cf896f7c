#include "xlsxexport.h"

#include "filestorage.h"
#include "xlsxwriterlibrary.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{
constexpr int headerRows = 5; // title, empty line, names, dates, weights
constexpr int identityColumns = 4;

// The cell comment of a mark: its status in words, then the teacher's comment.
std::string cellComment(const ExportField &field)
{
    std::string comment = field.status == MarkStatus::Excused   ? "Excused"
                          : field.status == MarkStatus::Missing ? "Missing: counts as 0"
                          : field.status == MarkStatus::Late    ? "Late"
                                                                : "";
    if (!field.comment.empty())
        comment += (comment.empty() ? "" : "\n") + field.comment;
    return comment;
}

bool parseNumber(const std::string &text, double &value)
{
    const char *end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && stop == end;
}

// A private temporary file for the library to write into.
std::string temporaryPath()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillane-xlsx-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return {};
    close(fd);
    return pattern;
}
} // namespace

std::string ExportSheetName(const std::string &name)
{
    constexpr size_t maxCharacters = 31;
    std::string title;
    size_t characters = 0;
    for (char ch : name) {
        const bool starts = (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        if (starts && ++characters > maxCharacters)
            break; // the bytes that continue the 31st character are all kept
        title += std::string_view("[]:*?/\\").find(ch) == std::string_view::npos ? ch : ' ';
    }
    // Excel (and libxlsxwriter) refuse a name that begins or ends with an apostrophe.
    const size_t first = title.find_first_not_of('\'');
    if (first == std::string::npos)
        return "Export";
    title = title.substr(first, title.find_last_not_of('\'') - first + 1);
    return title;
}

bool WriteExportXlsx(const std::vector<ExportRow> &rows, const std::string &path,
                     const std::string &sheetName, std::string &error)
{
    const XlsxWriterLibrary *xlsx = XlsxWriterLibrary::load(error);
    if (!xlsx)
        return false;
    const std::string temporary = temporaryPath();
    if (temporary.empty()) {
        error = "no temporary file could be made";
        return false;
    }
    lxw_workbook *workbook = xlsx->workbookNew(temporary.c_str());
    if (!workbook) {
        std::remove(temporary.c_str());
        error = "the workbook could not be started";
        return false;
    }
    // Every call of the library can fail (a sheet name it refuses, a text longer than a cell
    // holds, no memory); the first failure ends the export with its reason.
    lxw_error failure = LXW_NO_ERROR;
    lxw_worksheet *sheet = xlsx->addWorksheet(workbook, ExportSheetName(sheetName).c_str());
    lxw_format *bold = sheet ? xlsx->addFormat(workbook) : nullptr;
    // Exact values shown as the grid shows them, to one decimal.
    lxw_format *oneDecimal = sheet ? xlsx->addFormat(workbook) : nullptr;
    if (!sheet || !bold || !oneDecimal) {
        failure = LXW_ERROR_MEMORY_MALLOC_FAILED;
    } else {
        xlsx->setBold(bold);
        xlsx->setNumberFormat(oneDecimal, "0.0");
    }
    for (size_t r = 0; r < rows.size() && failure == LXW_NO_ERROR; ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        lxw_format *format = r < headerRows ? bold : nullptr;
        for (size_t c = 0; c < rows[r].size() && failure == LXW_NO_ERROR; ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            const ExportField &field = rows[r][c];
            double value = 0;
            if (const std::string comment = cellComment(field); !comment.empty())
                failure = xlsx->writeComment(sheet, row, column, comment.c_str());
            // Marks not entered, and excused ones, stay empty, so that AVERAGE skips them.
            if (failure != LXW_NO_ERROR || field.text.empty() ||
                (field.number && (field.text == "*" || field.status == MarkStatus::Excused)))
                continue;
            if (field.exact && r >= headerRows)
                failure = xlsx->writeNumber(sheet, row, column, *field.exact, oneDecimal);
            else if (field.number && parseNumber(field.text, value))
                failure = xlsx->writeNumber(sheet, row, column, value, format);
            else
                failure = xlsx->writeString(sheet, row, column, field.text.c_str(), format);
        }
    }
    if (failure == LXW_NO_ERROR)
        xlsx->freezePanes(sheet, headerRows, identityColumns);
    // Closing frees the workbook, also after a failure; only then is the file complete.
    const lxw_error closed = xlsx->close(workbook);
    if (failure == LXW_NO_ERROR)
        failure = closed;
    std::string bytes;
    const bool written = failure == LXW_NO_ERROR && readWholeFile(temporary, bytes, error);
    std::remove(temporary.c_str());
    if (failure != LXW_NO_ERROR) {
        error = !sheet ? "the sheet could not be added to the workbook" : xlsx->errorText(failure);
        return false;
    }
    return written && writeOutputFile(path, bytes, error);
}
