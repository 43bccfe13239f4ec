#include "bench/allocationcount.h"

#include <cstdlib>
#include <new>

namespace {

size_t allocations = 0;

} // namespace

size_t AllocationCount()
{
    return allocations;
}

// Replacing the global allocation functions counts every allocation, the library's included.
void *operator new(size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, size_t) noexcept
{
    std::free(p);
}
