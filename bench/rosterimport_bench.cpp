// The student import without the GUI: reading class lists (CsvTable, from a file on disk) of
// 10,000 lines and of 50 MB, and the worst shapes of 50 MB (commas only, blank lines only);
// then adding the 10,000 students to a class of 4 terms of 5 categories of 10 assignments.
// Peak memory is the heap in use at the highest, beyond what was in use before.

#include "csvimport.h"
#include "filestorage.h"
#include "heapmeter.h"
#include "samplegradebook.h"
#include "studentimport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{
constexpr size_t fiftyMegabytes = 50'000'000;

std::string classList(size_t bytes, size_t maxLines)
{
    std::string csv = "ID,First,Last,Parent,E-Mail\n";
    for (size_t i = 0; csv.size() < bytes && i < maxLines; ++i) {
        const std::string n = std::to_string(i);
        csv += "S" + n + ",First" + n + ",\"Last, " + n + "\",Parent," + "p" + n + "@example.org\n";
    }
    return csv;
}

// The files, written once a run into the temporary folder.
const std::string &fileFor(const std::string &name)
{
    static std::map<std::string, std::string> files;
    auto it = files.find(name);
    if (it != files.end())
        return it->second;
    std::string bytes;
    if (name == "10000-lines")
        bytes = classList(size_t(-1), 10000);
    else if (name == "50MB-list")
        bytes = classList(fiftyMegabytes, size_t(-1));
    else if (name == "50MB-commas")
        bytes.assign(fiftyMegabytes, ',');
    else
        bytes.assign(fiftyMegabytes, '\n');
    const std::string path = "/tmp/quillane-roster-bench-" + name + ".csv";
    std::string error;
    saveFileSafely(path, bytes, false, error);
    return files.emplace(name, path).first->second;
}

void read(benchmark::State &state, const std::string &name)
{
    const std::string &path = fileFor(name);
    const size_t before = heapmeter::inUse();
    heapmeter::reset();
    size_t rows = 0, bytes = 0;
    for (auto _ : state) {
        CsvTable table;
        std::string error;
        if (!table.readFile(path, error))
            state.SkipWithError(error.c_str());
        rows = table.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    {
        std::string content, error;
        readWholeFile(path, content, error);
        bytes = content.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    const double peak = static_cast<double>(heapmeter::peak() - before);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MiB"] = peak / (1 << 20);
    state.counters["peak_per_byte"] = peak / static_cast<double>(bytes);
}

void readTenThousandLines(benchmark::State &state)
{
    read(state, "10000-lines");
}
BENCHMARK(readTenThousandLines)->Unit(benchmark::kMillisecond);

void readFiftyMegabyteList(benchmark::State &state)
{
    read(state, "50MB-list");
}
BENCHMARK(readFiftyMegabyteList)->Unit(benchmark::kMillisecond)->Iterations(3);

void readFiftyMegabytesOfCommas(benchmark::State &state)
{
    read(state, "50MB-commas");
}
BENCHMARK(readFiftyMegabytesOfCommas)->Unit(benchmark::kMillisecond)->Iterations(3);

void readFiftyMegabytesOfBlankLines(benchmark::State &state)
{
    read(state, "50MB-blank");
}
BENCHMARK(readFiftyMegabytesOfBlankLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// Add all remaining's work on the 10,000-line list, the duplicates looked for.
void addTenThousandStudents(benchmark::State &state)
{
    CsvTable table;
    std::string error;
    table.readFile(fileFor("10000-lines"), error);
    const StudentImport::Columns columns;
    const StudentImport import(table, columns);
    const Gradebook empty = makeSampleGradebook(
        {.students = 0, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 0});
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Gradebook gradebook = empty;
        state.ResumeTiming();
        added =
            import.addStudents(gradebook.cls, import.firstRow(), StudentImport::Duplicates::Skip)
                .added;
        benchmark::DoNotOptimize(added);
    }
    state.counters["added"] = added;
}
BENCHMARK(addTenThousandStudents)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
