// The undo history on a 1,000-student class (4 terms of 5 categories of 10 assignments):
// recording a typed mark, undoing and redoing it, structural steps, memory per step, and the
// comparison's worst cases.

#include "cquillanedoc.h"
#include "largedocument.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace
{

std::unique_ptr<CQuillaneDoc> largeGradebook()
{
    return openLargeGradebook(QStringLiteral("quillane-undo-bench.QL2"));
}

void typeMark(CQuillaneDoc &doc, int student, int value)
{
    doc.change(QStringLiteral("Typing in Quiz"), doc.here(student, 4), [&](CClass &records) {
        records.GetStudent(student).GetAssignment(0, 3, 2)->SetText(std::to_string(value));
    });
}

void addAssignment(CQuillaneDoc &doc)
{
    doc.change(QStringLiteral("Add Assignment"), doc.here(),
               [](CClass &records) { records.AddAssignment("0", "New", 3); });
}

void recordTypedMark(benchmark::State &state)
{
    auto doc = largeGradebook();
    int i = 0;
    for (auto _ : state) {
        typeMark(*doc, i % 1000, i % 90 + 1);
        ++i;
    }
    state.counters["bytes_per_step"] = static_cast<double>(doc->history().bytes()) /
                                       static_cast<double>(doc->history().stepCount());
}
BENCHMARK(recordTypedMark)->Unit(benchmark::kMillisecond);

void undoTypedMark(benchmark::State &state)
{
    auto doc = largeGradebook();
    for (auto _ : state) {
        state.PauseTiming();
        typeMark(*doc, 500, 77);
        state.ResumeTiming();
        doc->undo();
    }
}
BENCHMARK(undoTypedMark)->Unit(benchmark::kMillisecond);

void redoTypedMark(benchmark::State &state)
{
    auto doc = largeGradebook();
    typeMark(*doc, 500, 77);
    for (auto _ : state) {
        state.PauseTiming();
        doc->undo();
        state.ResumeTiming();
        doc->redo();
    }
}
BENCHMARK(redoTypedMark)->Unit(benchmark::kMillisecond);

// A change to every student's record, recorded as one step. Each is undone (untimed) before
// the next, so the class keeps its size and the history holds just that step: its bytes, and
// how many such steps the history's budget keeps.
void recordStructuralStep(benchmark::State &state, const QString &name,
                          const CQuillaneDoc::Edit &edit)
{
    auto doc = largeGradebook();
    for (auto _ : state) {
        doc->change(name, doc->here(), edit);
        state.PauseTiming();
        doc->undo();
        state.ResumeTiming();
    }
    const auto bytes = static_cast<double>(doc->history().bytes());
    state.counters["bytes_per_step"] = bytes;
    state.counters["steps_in_budget"] = static_cast<double>(UndoHistory::defaultBudget) / bytes;
}

void addAssignmentStep(benchmark::State &state)
{
    recordStructuralStep(state, QStringLiteral("Add Assignment"),
                         [](CClass &records) { records.AddAssignment("0", "New", 3); });
}
BENCHMARK(addAssignmentStep)->Unit(benchmark::kMillisecond);

// A larger one: a term of 5 categories of 10 marks removed from every student's record.
void removeTermStep(benchmark::State &state)
{
    recordStructuralStep(state, QStringLiteral("Delete Term"),
                         [](CClass &records) { records.RemoveTerm(1); });
}
BENCHMARK(removeTermStep)->Unit(benchmark::kMillisecond);

void undoAddAssignment(benchmark::State &state)
{
    auto doc = largeGradebook();
    for (auto _ : state) {
        state.PauseTiming();
        addAssignment(*doc);
        state.ResumeTiming();
        doc->undo();
    }
}
BENCHMARK(undoAddAssignment)->Unit(benchmark::kMillisecond);

void redoAddAssignment(benchmark::State &state)
{
    auto doc = largeGradebook();
    addAssignment(*doc);
    for (auto _ : state) {
        state.PauseTiming();
        doc->undo();
        state.ResumeTiming();
        doc->redo();
    }
}
BENCHMARK(redoAddAssignment)->Unit(benchmark::kMillisecond);

// The comparison's worst cases, on encodings of 2 MB without a document: nothing in common,
// and 8,000 bytes removed of every 8,100 (each search runs far before it finds its anchor, so
// the bound on the searches' work ends the comparison).
std::string randomBytes(size_t size, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::string bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

void recordBytes(benchmark::State &state, const std::string &before, const std::string &after)
{
    for (auto _ : state) {
        UndoHistory history;
        history.record("Step", {}, before, after);
        state.counters["bytes_per_step"] = static_cast<double>(history.bytes());
    }
}

void recordNothingInCommon(benchmark::State &state)
{
    recordBytes(state, randomBytes(2'000'000, 1), randomBytes(2'000'000, 2));
}
BENCHMARK(recordNothingInCommon)->Unit(benchmark::kMillisecond);

void recordRemovalsEverywhere(benchmark::State &state)
{
    const std::string before = randomBytes(2'000'000, 1);
    std::string after;
    for (size_t at = 8000; at < before.size(); at += 8100)
        after += before.substr(at, 100);
    recordBytes(state, before, after);
}
BENCHMARK(recordRemovalsEverywhere)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
