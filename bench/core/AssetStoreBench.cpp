// The asset store's bookkeeping without a GPU: resolving bare names of many
// queued paths, and releasing many textures then clearing the dispose stack
// (what a return from the background does).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "tests/support/FakeTexture.h"

namespace {

using GameBase::AssetsMgr::GAssetsMgr;

// Queues each path and registers a fake texture under its direct name, so a lookup finds one
// without a load. The bare names come back in the order of queuing.
std::vector<std::string> queuedPaths(GAssetsMgr& store, int64_t count) {
    std::vector<std::string> bare;
    for (int64_t i = 0; i < count; ++i) {
        std::string name = "effect_" + std::to_string(i);
        std::string path = "Assets/Effects/Battle/common/" + name + ".png";
        store.push2Queue(path, nullptr);
        store.addTexture(store.getDirectName(runtime::Value(path)), std::make_shared<testdisplay::FakeTexture>(64, 64));
        bare.push_back(name);
    }
    return bare;
}

void BM_GetTextureByBareName(benchmark::State& state) {
    // Starts from an empty store, so paths left by another benchmark do not lengthen the search.
    GAssetsMgr::resetInstance();
    GAssetsMgr& store = *GAssetsMgr::getInstance();
    std::vector<std::string> names = queuedPaths(store, state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        const std::string& name = names[i++ % names.size()];
        benchmark::DoNotOptimize(store.getTexture(name));
        // Pairs each getTexture with a release, so uses do not pile up over the iterations.
        store.referenceOut(name);
    }
    GAssetsMgr::resetInstance();
}
BENCHMARK(BM_GetTextureByBareName)->Arg(1000);

void BM_ReleaseAllThenClearTheStack(benchmark::State& state) {
    for (auto _ : state) {
        // The last round released its textures, so the store is refilled with the timer stopped.
        state.PauseTiming();
        GAssetsMgr::resetInstance();
        GAssetsMgr& store = *GAssetsMgr::getInstance();
        std::vector<std::string> names = queuedPaths(store, state.range(0));
        // Takes each texture once, so that disposeTexture below has a use to release.
        for (const std::string& name : names) (void)store.getTexture(name);
        state.ResumeTiming();
        for (const std::string& name : names) store.disposeTexture(name);
        store.clearStackTexture();
    }
    // Counts textures instead of rounds: 1000 for each iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    GAssetsMgr::resetInstance();
}
BENCHMARK(BM_ReleaseAllThenClearTheStack)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
