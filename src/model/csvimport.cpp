#include "csvimport.h"

#include "textcodec.h"

std::string CsvRow::field(int column) const
{
    if (column < 1 || static_cast<size_t>(column) > fields.size())
        return {};
    return fields[static_cast<size_t>(column) - 1];
}

std::vector<CsvRow> parseCsv(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::vector<CsvRow> rows;
    size_t i = 0;
    int line = 1;
    const size_t n = bytes.size();
    while (i < n) {
        CsvRow row;
        row.line = line;
        for (;;) {
            std::string raw;
            if (i < n && bytes[i] == '"') {
                // Quoted: to the closing quote; "" is a quote; an unclosed one runs to the end.
                ++i;
                while (i < n) {
                    if (bytes[i] == '"') {
                        if (i + 1 < n && bytes[i + 1] == '"') {
                            raw += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (bytes[i] == '\n')
                        ++line;
                    raw += bytes[i++];
                }
                // Whatever follows the closing quote up to the separator belongs to the field.
                while (i < n && bytes[i] != ',' && bytes[i] != '\n')
                    raw += bytes[i++];
            } else {
                const size_t start = i;
                while (i < n && bytes[i] != ',' && bytes[i] != '\n')
                    ++i;
                raw.assign(bytes.substr(start, i - start));
            }
            const bool lineEnds = i >= n || bytes[i] == '\n';
            if (lineEnds && !raw.empty() && raw.back() == '\r')
                raw.pop_back();
            row.fields.push_back(decodeStoredText(raw));
            if (lineEnds)
                break;
            ++i; // the comma
        }
        if (i < n) {
            ++i; // the line feed
            ++line;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
