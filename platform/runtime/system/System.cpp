#include "platform/runtime/system/System.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/runtime/system/BackgroundWork.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

uint32_t System::totalMemory() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    unsigned long long size = 0, resident = 0;
    int read = std::fscanf(file, "%llu %llu", &size, &resident);
    std::fclose(file);
    if (read != 2) return 0;
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return 0;
    // The runtime's figure is an unsigned 32-bit count; larger values stay at its top.
    unsigned long long bytes = resident * static_cast<unsigned long long>(pageSize);
    return static_cast<uint32_t>(std::min<unsigned long long>(bytes, UINT32_MAX));
}

namespace {
// Alive while a pass waits in the loop; a loop emptied before it ran (tests) lets it go.
std::weak_ptr<int> gFreeingPending;
uint64_t gFreeingPasses = 0;
}  // namespace

// On the next turn, once the rest of the close has freed what it frees, and on the
// worker: a trim walks the whole heap (about a millisecond, tens on a loaded machine),
// time the game thread's frame should not pay.
void System::returnFreedMemorySoon() {
    if (!gFreeingPending.expired()) return;
    auto pending = std::make_shared<int>(0);
    gFreeingPending = pending;
    EventLoop::instance().post([pending] {
        gFreeingPending.reset();
        ++gFreeingPasses;
        BackgroundWork::run(
            [] {
#if defined(__GLIBC__)
                malloc_trim(0);
#endif
            },
            nullptr);
    });
}

uint64_t System::freedMemoryPasses() { return gFreeingPasses; }

void System::returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK));
#endif
}

}  // namespace runtime
