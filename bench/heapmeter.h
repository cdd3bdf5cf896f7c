#pragma once

#include <cstddef>

// Counts the heap in use through the global operator new and delete, for benchmarks that
// report peak memory. Single-threaded.
namespace heapmeter
{
void reset(); // the peak becomes the bytes in use now
size_t inUse();
size_t peak();
size_t allocations(); // calls of operator new since the program began
} // namespace heapmeter
