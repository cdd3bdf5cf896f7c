// Cell texts, statistics and student order on large classes.

#include "charactercollator.h"
#include "displayorder.h"
#include "letterscale.h"
#include "samplegradebook.h"
#include "studentaverages.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{

// 4 terms of 5 categories of 10 assignments each.
const Gradebook &classOf(int students)
{
    static std::map<int, Gradebook> classes;
    auto it = classes.find(students);
    if (it == classes.end()) {
        SampleShape shape{.students = students,
                          .terms = 4,
                          .categories = 5,
                          .assignments = 10,
                          .attendanceDates = 0};
        it = classes.emplace(students, makeSampleGradebook(shape)).first;
    }
    return it->second;
}

// The level: 0 the year overview, 1 a term's overview, 2 a category.
struct Level {
    int term;
    short group;
    int columns;
};

Level levelOf(int level)
{
    switch (level) {
    case 0:
        return {0, 0, 4 + 4}; // ID, names, average, 4 terms
    case 1:
        return {2, 0, 4 + 5}; // 5 categories
    default:
        return {2, 3, 4 + 10}; // 10 assignments
    }
}

// Every cell of a 1,000-student class at one level, as numbers or as letters.
void cellTexts(benchmark::State &state)
{
    Gradebook gradebook = classOf(1000);
    CClass &cls = gradebook.cls;
    const Level level = levelOf(static_cast<int>(state.range(0)));
    const bool numbersOnly = state.range(1) == 0;
    cls.m_nCurrentTerm = level.term;
    const LetterScale scale;
    size_t cells = 0;
    for (auto _ : state) {
        for (const CStudent &student : cls.m_arrStudents)
            for (int column = 0; column < level.columns; ++column) {
                std::string text =
                    student.GetCellText(column, cls, level.group, numbersOnly, false, scale);
                benchmark::DoNotOptimize(text.data());
                ++cells;
            }
    }
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["screen_40x30_us"] =
        benchmark::Counter(static_cast<double>(cells) / 1200.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Statistics of every column of a level over a 1,000-student class.
void statistics(benchmark::State &state)
{
    Gradebook gradebook = classOf(1000);
    CClass &cls = gradebook.cls;
    const Level level = levelOf(static_cast<int>(state.range(0)));
    cls.m_nCurrentTerm = level.term;
    for (auto _ : state) {
        for (int column = 3; column < level.columns; ++column) {
            if (level.group == 0)
                cls.ComputeStatistics(0, column - 4, 0);
            else
                cls.ComputeStatistics(2, level.group, column - 4);
            benchmark::DoNotOptimize(cls.m_fStatAverage);
        }
    }
}

// Every average of a 1,000-student class, each computed on its own: each student's
// year average, the average of each term and of each category of every term.
void everyAverage(benchmark::State &state)
{
    const CClass &cls = classOf(1000).cls;
    for (auto _ : state) {
        double sum = 0;
        for (const CStudent &student : cls.m_arrStudents) {
            sum += student.GetYearAverage(cls);
            for (int t = 1; t < cls.GetTermCount(); ++t) {
                sum += student.GetTermAverage(cls, t);
                const CTermDefinition &term = cls.m_arrTerms[static_cast<size_t>(t)];
                for (size_t g = 1; g < term.m_arrGroups.size(); ++g)
                    if (const CGroup *group = student.GetGroup(static_cast<int>(g), t))
                        sum += group->GetAverage(term.m_arrGroups[g]);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The same averages with StudentAverages: each category's once, the terms' and the year's
// from them.
void everyAverageOnce(benchmark::State &state)
{
    const CClass &cls = classOf(1000).cls;
    StudentAverages averages(cls);
    for (auto _ : state) {
        double sum = 0;
        for (const CStudent &student : cls.m_arrStudents) {
            averages.compute(student);
            sum += averages.year();
            for (int t = 1; t < cls.GetTermCount(); ++t) {
                sum += averages.term(t);
                const size_t count = cls.m_arrTerms[static_cast<size_t>(t)].m_arrGroups.size();
                for (size_t g = 1; g < count; ++g)
                    sum += averages.category(t, static_cast<int>(g));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Sorting 10,000 students in one mode, at a term (grade modes use the term's average).
void sortStudents(benchmark::State &state)
{
    Gradebook gradebook = classOf(10000);
    gradebook.cls.m_nCurrentTerm = 2;
    const CharacterCollator collator("en_US.UTF-8");
    for (auto _ : state) {
        std::vector<unsigned> order =
            displayOrder(gradebook.cls, static_cast<int>(state.range(0)), collator);
        benchmark::DoNotOptimize(order.data());
    }
}

} // namespace

BENCHMARK(cellTexts)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"level", "letters"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(everyAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(everyAverageOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(statistics)->DenseRange(0, 2)->ArgName("level")->Unit(benchmark::kMillisecond);
BENCHMARK(sortStudents)->DenseRange(0, 8)->ArgName("mode")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
