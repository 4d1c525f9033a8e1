#pragma once
// Counts heap allocations made by this process (operator new is replaced in
// AllocCounter.cpp), so benchmarks can report allocations per iteration.
#include <cstdint>

namespace benchsupport {
uint64_t allocationCount();
}
