#include "platform/runtime/system/System.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

}  // namespace runtime
