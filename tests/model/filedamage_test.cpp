#include "gradebookformat.h"
#include "samplegradebook.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

// The largest single allocation since the last reset: a damaged count must never make the
// reader ask for more memory than the file's bytes could fill.
static std::atomic<size_t> largestAllocation{0};

// Replacing the global allocation functions confuses GCC's matching of new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(size_t size)
{
    size_t seen = largestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
void operator delete(void *p, size_t) noexcept
{
    std::free(p);
}

namespace
{

std::string sampleFile()
{
    SampleShape shape{.students = 3,
                      .terms = 2,
                      .categories = 2,
                      .assignments = 2,
                      .attendanceDates = 2,
                      .seed = 11};
    return writeGradebook(makeSampleGradebook(shape));
}

// Reads without crashing; on failure the output is left as it was.
bool readsCleanly(const std::string &bytes, size_t &largest)
{
    Gradebook out;
    out.sortMode = 42;
    std::string error;
    largestAllocation = 0;
    bool ok = readGradebook(bytes, FileFormat::Current, out, error);
    largest = largestAllocation;
    if (!ok) {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out.sortMode, 42);
    }
    return ok;
}

} // namespace

TEST(FileDamage, EveryTruncationFailsWithAReason)
{
    const std::string bytes = sampleFile();
    for (size_t length = 0; length < bytes.size(); ++length) {
        size_t largest = 0;
        EXPECT_FALSE(readsCleanly(bytes.substr(0, length), largest)) << "length " << length;
    }
    size_t largest = 0;
    EXPECT_TRUE(readsCleanly(bytes, largest));
}

TEST(FileDamage, HugeOrNegativeCountsAnywhereAreRefusedWithoutHugeAllocations)
{
    const std::string bytes = sampleFile();
    const int32_t values[] = {0x7FFFFFFF, -1, 0x10000000};
    for (int32_t value : values) {
        for (size_t at = 0; at + 4 <= bytes.size(); ++at) {
            std::string damaged = bytes;
            std::memcpy(damaged.data() + at, &value, 4);
            size_t largest = 0;
            readsCleanly(damaged, largest);
            // Generous: the decoded records may take many times the bytes they came from.
            EXPECT_LT(largest, 64 * bytes.size() + 65536) << "offset " << at << " value " << value;
        }
    }
}

TEST(FileDamage, ForeignBytesGiveAnError)
{
    const std::string inputs[] = {"", "\x06", "%PDF-1.4 not a gradebook at all",
                                  std::string(1000, '\xFF')};
    for (const std::string &input : inputs) {
        size_t largest = 0;
        EXPECT_FALSE(readsCleanly(input, largest));
    }
}
