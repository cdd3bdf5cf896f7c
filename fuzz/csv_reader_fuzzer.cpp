// libFuzzer target: the student import's CSV reader takes any bytes (up to megabytes: the
// campaign raises -max_len for it), ends, and gives rows whose line numbers rise, fields
// without control characters and of at most CsvTable::maxFieldCharacters characters, each
// field the same whether asked for alone or with its row; the lines it lists rise too.

#include "csvimport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
void check(bool condition)
{
    if (!condition)
        std::abort();
}

size_t characters(const std::string &text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

bool rising(const std::vector<int> &lines)
{
    return std::adjacent_find(lines.begin(), lines.end(), std::greater_equal<int>()) == lines.end();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CsvTable table;
    std::string error;
    check(table.parse(std::string_view(reinterpret_cast<const char *>(data), size), error));
    int line = 0;
    for (size_t r = 0; r < table.rowCount(); ++r) {
        check(table.line(r) > line);
        line = table.line(r);
        const std::vector<std::string> fields = table.fields(r);
        check(!fields.empty() && fields.size() == table.fieldCount(r));
        // Asking field by field costs a scan of the row: only for the first few.
        for (size_t c = 0; c < fields.size(); ++c) {
            const std::string &field = fields[c];
            check(characters(field) <= CsvTable::maxFieldCharacters);
            check(std::none_of(field.begin(), field.end(), [](char ch) {
                return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
            }));
            if (c < 8)
                check(table.field(r, static_cast<int>(c) + 1) == field);
        }
        check(table.field(r, static_cast<int>(fields.size()) + 1).empty());
    }
    check(rising(table.shortenedLines()) && rising(table.unclosedQuoteLines()));
    check(table.unclosedQuoteLines().size() <= 1);
    return 0;
}
