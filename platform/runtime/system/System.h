#pragma once
// The runtime's System: memory in use by the process.
#include <cstddef>
#include <cstdint>

namespace runtime {

class System {
public:
    System() = delete;
    // Resident memory of the process in bytes (/proc/self/statm); 0 where it cannot be read.
    static uint32_t totalMemory();
    // After a screen closes: on a later turn, the runtime's worker hands the heap's free
    // pages back to the system (glibc keeps freed memory for reuse, so the pictures,
    // tables and layouts of closed windows would stay resident). Calls before that turn
    // share one pass.
    static void returnFreedMemorySoon();
    // Passes made by returnFreedMemorySoon (tests).
    static uint64_t freedMemoryPasses();
    // Once, at start: blocks of LARGE_BLOCK bytes or more (decoded pictures, files,
    // texture uploads) are mapped on their own and go back to the system when freed.
    // Left to itself glibc raises that bound after each such free (up to 32 MB), and
    // the heap keeps them in pieces that no trim can hand back.
    static constexpr size_t LARGE_BLOCK = 128 * 1024;
    static void returnLargeBlocksAtOnce();
};

}  // namespace runtime
