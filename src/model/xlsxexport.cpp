#include "xlsxexport.h"

#include "filestorage.h"

#include <xlsxwriter.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{
constexpr int headerRows = 5; // title, empty line, names, dates, weights
constexpr int identityColumns = 4;

// A sheet name may hold 31 characters and none of []:*?/\ .
std::string sheetTitle(const std::string &name)
{
    std::string title;
    for (char ch : name)
        title += std::string_view("[]:*?/\\").find(ch) == std::string_view::npos ? ch : ' ';
    if (title.size() > 31)
        title.resize(31);
    while (!title.empty() && (title.back() & 0xC0) == 0x80) // never half a UTF-8 character
        title.pop_back();
    if (!title.empty() && (title.back() & 0x80))
        title.pop_back();
    return title.empty() ? "Export" : title;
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

bool WriteExportXlsx(const std::vector<ExportRow> &rows, const std::string &path,
                     const std::string &sheetName, std::string &error)
{
    const std::string temporary = temporaryPath();
    if (temporary.empty()) {
        error = "no temporary file could be made";
        return false;
    }
    lxw_workbook *workbook = workbook_new(temporary.c_str());
    if (!workbook) {
        std::remove(temporary.c_str());
        error = "the workbook could not be started";
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, sheetTitle(sheetName).c_str());
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        lxw_format *format = r < headerRows ? bold : nullptr;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            const ExportField &field = rows[r][c];
            double value = 0;
            if (field.text.empty() || (field.number && field.text == "*"))
                continue; // missing marks stay empty, so that AVERAGE skips them
            if (field.number && parseNumber(field.text, value))
                worksheet_write_number(sheet, row, column, value, format);
            else
                worksheet_write_string(sheet, row, column, field.text.c_str(), format);
        }
    }
    worksheet_freeze_panes(sheet, headerRows, identityColumns);
    const lxw_error closed = workbook_close(workbook);
    std::string bytes;
    const bool written = closed == LXW_NO_ERROR && readWholeFile(temporary, bytes, error);
    std::remove(temporary.c_str());
    if (closed != LXW_NO_ERROR) {
        error = lxw_strerror(closed);
        return false;
    }
    return written && saveFileSafely(path, bytes, false, error);
}
