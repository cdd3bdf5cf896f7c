// libFuzzer target: the student import's CSV reader takes any bytes, ends, and gives rows
// whose line numbers rise.

#include "csvimport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<CsvRow> rows =
        parseCsv(std::string_view(reinterpret_cast<const char *>(data), size));
    int line = 0;
    for (const CsvRow &row : rows) {
        if (row.line <= line || row.fields.empty())
            std::abort();
        line = row.line;
        (void)row.field(3);
    }
    return 0;
}
