// The number of heap allocations the process has made, for benchmarks that report them.
#pragma once

#include <cstddef>

size_t AllocationCount();
