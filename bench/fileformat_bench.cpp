// Loading and saving large gradebooks, against plain reads and writes of the same bytes.

#include "filestorage.h"
#include "gradebookformat.h"
#include "heapmeter.h"
#include "samplegradebook.h"
#include "sealedgradebook.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace
{

// Students as given, 4 terms of 5 categories of 10 assignments each.
const std::string &fileFor(int students)
{
    static std::map<int, std::string> files;
    auto it = files.find(students);
    if (it == files.end()) {
        SampleShape shape{.students = students,
                          .terms = 4,
                          .categories = 5,
                          .assignments = 10,
                          .attendanceDates = 20};
        const std::string path = "/tmp/quillane-bench-" + std::to_string(students) + ".QL2";
        std::string error;
        saveFileSafely(path, writeGradebook(makeSampleGradebook(shape)), false, error);
        it = files.emplace(students, path).first;
    }
    return it->second;
}

size_t fileSize(const std::string &path)
{
    std::string bytes, error;
    readWholeFile(path, bytes, error);
    return bytes.size();
}

void reportPeak(benchmark::State &state, size_t before)
{
    state.counters["peak_MiB"] = static_cast<double>(heapmeter::peak() - before) / (1 << 20);
}

// The limit for loading: reading the file's bytes into memory.
void plainRead(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    const size_t before = heapmeter::inUse();
    heapmeter::reset();
    for (auto _ : state) {
        std::string bytes, error;
        readWholeFile(path, bytes, error);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
    reportPeak(state, before);
}

void load(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    const size_t before = heapmeter::inUse();
    heapmeter::reset();
    const size_t callsBefore = heapmeter::allocations();
    for (auto _ : state) {
        std::string bytes, error;
        Gradebook gradebook;
        readWholeFile(path, bytes, error);
        if (!readGradebook(bytes, FileFormat::Current, gradebook, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(gradebook.cls.m_arrStudents.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
    reportPeak(state, before);
    // Heap allocations of one load, per student of the class.
    state.counters["allocs_per_student"] =
        static_cast<double>(heapmeter::allocations() - callsBefore) /
        static_cast<double>(state.iterations()) / static_cast<double>(state.range(0));
}

Gradebook loaded(const std::string &path)
{
    std::string bytes, error;
    Gradebook gradebook;
    readWholeFile(path, bytes, error);
    readGradebook(bytes, FileFormat::Current, gradebook, error);
    return gradebook;
}

// The limit for saving: writing the same bytes to a file and syncing it.
void plainWrite(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    std::string bytes, error;
    readWholeFile(path, bytes, error);
    const std::string out = path + ".plain";
    for (auto _ : state) {
        int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Saving as the program does: encode, then write a synced temporary file and rename it
// over the old one, keeping a backup.
void save(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    Gradebook gradebook = loaded(path);
    const std::string out = path + ".saved";
    const size_t before = heapmeter::inUse();
    heapmeter::reset();
    for (auto _ : state) {
        std::string error;
        if (!saveFileSafely(out, writeGradebook(gradebook), true, error))
            state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
    reportPeak(state, before);
}

// Encoding alone, without the disk.
void encode(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    Gradebook gradebook = loaded(path);
    for (auto _ : state) {
        std::string bytes = writeGradebook(gradebook);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
}

// The key of a gradebook with a password, derived once as when it is opened.
const GradebookKey &benchKey()
{
    static const std::unique_ptr<GradebookKey> key = GradebookKey::create("bench password");
    return *key;
}

// Loading an encrypted gradebook once its key is known: read, decrypt, decode.
void loadEncrypted(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    std::string plain, error;
    readWholeFile(path, plain, error);
    const std::string sealedPath = path + ".sealed";
    saveFileSafely(sealedPath, sealGradebook(plain, benchKey()), false, error);
    for (auto _ : state) {
        std::string bytes, inside;
        Gradebook gradebook;
        readWholeFile(sealedPath, bytes, error);
        if (!openSealedGradebook(bytes, benchKey(), inside, error) ||
            !readGradebook(inside, FileFormat::Current, gradebook, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(gradebook.cls.m_arrStudents.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
}

// Saving with a password: encode, encrypt with the key made when the password was typed, and
// save safely as a plain gradebook is.
void saveEncrypted(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    Gradebook gradebook = loaded(path);
    const std::string out = path + ".sealed-saved";
    benchKey(); // derived before the clock runs, as when the gradebook was opened
    for (auto _ : state) {
        std::string error;
        if (!saveFileSafely(out, sealGradebook(writeGradebook(gradebook), benchKey()), true, error))
            state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(path)));
}

// Encryption alone, and the key derivation that opening or a new password costs once.
void encrypt(benchmark::State &state)
{
    const std::string &path = fileFor(static_cast<int>(state.range(0)));
    std::string plain, error;
    readWholeFile(path, plain, error);
    benchKey();
    for (auto _ : state) {
        std::string sealed = sealGradebook(plain, benchKey());
        benchmark::DoNotOptimize(sealed.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
}

void deriveKey(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GradebookKey::derive("bench password", benchKey().header()));
}

} // namespace

BENCHMARK(plainRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(encode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Writes wait for the disk: measured by the clock, not the processor time.
BENCHMARK(plainWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(encrypt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadEncrypted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(saveEncrypted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(deriveKey)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
