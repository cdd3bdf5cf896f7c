// The student import: reading a 10,000-line class list, and adding 1,000 students at once (as
// Add all remaining does, one undo step) to a class of 4 terms of 5 categories of 10
// assignments.

#include "cquillanedoc.h"
#include "csvimport.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace
{

std::string classList(int lines)
{
    std::string csv = "ID,First,Last,Parent,E-Mail\n";
    for (int i = 0; i < lines; ++i)
        csv += "S" + std::to_string(i) + ",First" + std::to_string(i) + ",\"Last, " +
               std::to_string(i) + "\",Parent,p" + std::to_string(i) + "@example.org\n";
    return csv;
}

void readTenThousandLines(benchmark::State &state)
{
    const std::string csv = classList(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseCsv(csv).size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(readTenThousandLines)->Unit(benchmark::kMillisecond);

void addThousandStudents(benchmark::State &state)
{
    // No students, only the terms, categories and assignments, so the class starts empty.
    SampleShape shape{
        .students = 0, .terms = 4, .categories = 5, .assignments = 10, .attendanceDates = 0};
    const QString file = QDir::temp().filePath(QStringLiteral("quillane-import-bench.QL2"));
    std::string error;
    saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook(shape)), false, error);
    // Parsed once before the loop, so the timing leaves out the CSV reading.
    const std::vector<CsvRow> rows = parseCsv(classList(1000));
    for (auto _ : state) {
        // A new document is opened for each iteration with the clock stopped; otherwise the
        // students of earlier iterations would pile up.
        state.PauseTiming();
        CQuillaneDoc doc;
        doc.OnOpenDocument(file);
        state.ResumeTiming();
        doc.change(QStringLiteral("Import Students"), doc.here(), [&](CClass &records) {
            // Row 0 is the header, so 1,001 rows give 1,000 students.
            for (size_t r = 1; r < rows.size(); ++r) {
                // Fields count from 1 in the order of the header: field(1) is the ID and field(3)
                // the last name.
                CStudent &s = records.AddStudent(rows[r].field(1), rows[r].field(2));
                s.m_strLastName = rows[r].field(3);
                s.m_strParentName = rows[r].field(4);
                s.m_strParentEmail = rows[r].field(5);
            }
        });
    }
}
BENCHMARK(addThousandStudents)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
