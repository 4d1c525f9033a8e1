#pragma once
// The runtime's System: memory in use by the process.
#include <cstdint>

namespace runtime {

class System {
public:
    System() = delete;
    // Resident memory of the process in bytes (/proc/self/statm); 0 where it cannot be read.
    static uint32_t totalMemory();
};

}  // namespace runtime
