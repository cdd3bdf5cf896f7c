// Copy and paste of 10 assignment columns of a 1,000-student class (4 terms of 5 categories of
// 10 assignments): the block made and read, and a paste as the editor does it, one undo step.

#include "clipboardstream.h"
#include "cquillanedoc.h"
#include "largedocument.h"

#include <benchmark/benchmark.h>

namespace
{

std::unique_ptr<CQuillaneDoc> largeGradebook()
{
    return openLargeGradebook(QStringLiteral("quillane-clipboard-bench.QL2"));
}

void copyTenColumns(benchmark::State &state)
{
    auto doc = largeGradebook();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string block = encodeAssignments(*doc->classRecord(), 2, 3, 0, 9);
        bytes = block.size();
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["block_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(copyTenColumns)->Unit(benchmark::kMillisecond);

void pasteTenColumns(benchmark::State &state)
{
    auto doc = largeGradebook();
    const std::string block = encodeAssignments(*doc->classRecord(), 2, 3, 0, 9);
    for (auto _ : state) {
        ClipboardBlock read;
        std::string error;
        readClipboardBlock(block, read, error);
        doc->change(QStringLiteral("Paste"), doc->here(), [&](CClass &records) {
            const int start = records.GetGroupDefinition(4)->GetAssignmentCount();
            for (const CAssignDefinition &definition : read.definitions)
                records.AddAssignment(definition.m_strAux, definition.m_strName, 4) = definition;
            for (size_t s = 0; s < records.m_arrStudents.size(); ++s)
                for (size_t a = 0; a < read.definitions.size(); ++a)
                    *records.m_arrStudents[s].GetAssignment(start + int(a), 4, 2) =
                        read.marks[s][a];
        });
        // Back to the class as it was, so that every paste is the same one.
        state.PauseTiming();
        doc->undo();
        state.ResumeTiming();
    }
}
BENCHMARK(pasteTenColumns)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
