/*
 * Replaces the global operator new and delete so that allocations through them update three shared
 * counters, which the heapmeter functions read.
 */
#include "heapmeter.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{
size_t current = 0;
size_t highest = 0;
size_t calls = 0;
} // namespace

void heapmeter::reset()
{
    highest = current;
}
size_t heapmeter::inUse()
{
    return current;
}
size_t heapmeter::peak()
{
    return highest;
}
size_t heapmeter::allocations()
{
    return calls;
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(size_t size)
{
    // malloc(0) may return null, which would pass for a failure below.
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // The usable size, not the requested one, because delete can look it up again.
    current += malloc_usable_size(p);
    ++calls;
    if (current > highest)
        highest = current;
    return p;
}

void operator delete(void *p) noexcept
{
    if (p) {
        current -= malloc_usable_size(p);
        std::free(p);
    }
}

void operator delete(void *p, size_t) noexcept
{
    operator delete(p);
}
