#pragma once
// What the client holds at a moment of a run (`--memory-trace`): the process's
// resident memory, the heap the allocator counts in use, and the GPU objects of
// the engine's context, so a long run shows what it does not give back.
#include <cstddef>
#include <cstdint>
#include <string>

namespace runtime {
class Context3D;
}

namespace app {

struct MemoryFigures {
    uint64_t residentBytes = 0;  // RSS; 0 where /proc is not readable
    uint64_t heapInUse = 0;      // bytes handed out by malloc and not freed
    uint64_t heapHeld = 0;       // bytes malloc holds from the system (in use or free)
    uint32_t textures = 0;
    uint64_t textureBytes = 0;
    uint32_t vertexBuffers = 0;
    uint32_t indexBuffers = 0;
    size_t storeTextures = 0;   // names the asset store holds (textures and atlases)
    int64_t storeEstimate = 0;  // the store's texture estimate, bounded by its danger level
    int64_t storeLimit = 0;
    size_t fileCache = 0;  // bytes the file loader keeps, bounded by its limit
    size_t fileCacheLimit = 0;

    // The figures now; the GPU ones from `context` (none: zero).
    static MemoryFigures now(const runtime::Context3D* context);
};

// One line: "velmora: memory at "NAME": RSS 412.3 MB, heap 180.2 MB in use of 230.1 MB,
// 110 textures (6.2 MB), 12 vertex buffers, 10 index buffers, 95 store textures (40.1 of
// 150.0 MB), file cache 20.3 of 64.0 MB".
std::string memoryLine(const std::string& where, const MemoryFigures& figures);

}  // namespace app
