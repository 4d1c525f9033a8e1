/*
 * Takes a snapshot of the process's memory, the GPU objects and the asset caches, and formats it
 * as one trace line. now() gathers the figures from the system, the allocator, the given context
 * and two singletons; memoryLine() only formats what it is handed. A source that is not available
 * leaves its figures at 0.
 */
#include "app/MemoryTrace.h"

#include <cstdio>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/system/System.h"

namespace app {

MemoryFigures MemoryFigures::now(const runtime::Context3D* context) {
    MemoryFigures figures;
    figures.residentBytes = runtime::System::totalMemory();
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 came with glibc 2.33; on other builds both heap figures stay 0.
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are counted outside the arena, so hblkhd is added to
    // both sums. With 150 MB in uordblks, 200 MB in arena and 30 MB mapped, the line reads 180 MB
    // in use of 230 MB.
    figures.heapInUse = heap.uordblks + heap.hblkhd;
    figures.heapHeld = heap.arena + heap.hblkhd;
#endif
    if (context && !context->isDisposed()) {
        figures.textures = context->liveTextures();
        figures.textureBytes = context->textureMemory();
        figures.vertexBuffers = context->liveVertexBuffers();
        figures.indexBuffers = context->liveIndexBuffers();
    }
    std::vector<std::string> names;
    using GameBase::AssetsMgr::GAssetsMgr;
    figures.storeTextures = GAssetsMgr::getInstance()->getTextureNames("", names).size();
    figures.storeEstimate = GAssetsMgr::_currentTextureStore;
    figures.storeLimit = GAssetsMgr::DANGER_TEXTURE_LEVEL;
    auto loader = GameBase::LoadMgr::FileLoader::getInstance();
    figures.fileCache = loader->storedBytes();
    figures.fileCacheLimit = loader->storageLimit();
    return figures;
}

std::string memoryLine(const std::string& where, const MemoryFigures& f) {
    // Generic because the figures differ in type and sign; 1572864 bytes give 1.5.
    const auto mb = [](auto bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); };
    // snprintf stops at the buffer's size, so a very long name cuts the end off the line instead
    // of overrunning it.
    char line[512];
    std::snprintf(
        line, sizeof line,
        "velmora: memory at \"%s\": RSS %.1f MB, heap %.1f MB in use of %.1f MB, %u textures (%.1f MB), "
        "%u vertex buffers, %u index buffers, %zu store textures (%.1f of %.1f MB), file cache %.1f of %.1f MB",
        where.c_str(), mb(f.residentBytes), mb(f.heapInUse), mb(f.heapHeld), f.textures, mb(f.textureBytes),
        f.vertexBuffers, f.indexBuffers, f.storeTextures, mb(f.storeEstimate), mb(f.storeLimit), mb(f.fileCache),
        mb(f.fileCacheLimit));
    return line;
}

}  // namespace app
