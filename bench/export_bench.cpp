// Export of one term of the 1,000-student class (4 terms of 5 categories of 10 assignments):
// the table built and written as CSV text, and as an .xlsx workbook on disk.

#include "letterscale.h"
#include "samplegradebook.h"
#include "termexport.h"
#include "xlsxexport.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

const Gradebook &largeClass()
{
    static const Gradebook gradebook = makeSampleGradebook(
        {.students = 1000, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 0});
    return gradebook;
}

void exportCsv(benchmark::State &state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv = WriteExportCsv(BuildTermExport(largeClass().cls, 2, true, {}));
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["csv_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(exportCsv)->Unit(benchmark::kMillisecond);

void exportXlsx(benchmark::State &state)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "quillane-export-bench.xlsx").string();
    for (auto _ : state) {
        std::string error;
        if (!WriteExportXlsx(BuildTermExport(largeClass().cls, 2, true, {}), path, "Term 2", error))
            state.SkipWithError(error.c_str());
    }
    state.counters["xlsx_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK(exportXlsx)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
