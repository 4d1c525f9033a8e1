// The module load queue draining a chain of batches whose file the loader
// already holds: each callback enqueues the next, and all of them finish inside
// the first enqueue, in the queue's loop (the stack stays flat).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/filesystem/File.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

namespace {

using GameBase::LoadMgr::FileLoader;
using GameBase::WindowMgr::view::ModuleLoadQueue;

void BM_DrainHeldLayoutChain(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("velmora_queue_bench_" + std::to_string(::getpid()));
    const std::string layout = Config::ConfigManager::UI_FILE_PATH + "held.ui";
    fs::create_directories((root / layout).parent_path());
    std::ofstream(root / layout, std::ios::binary) << "held";
    runtime::File::setApplicationRoot(root.string());
    FileLoader::resetInstance();
    FileLoader::getInstance()->readFile(layout);  // held from now on
    ModuleLoadQueue::reset();

    const int64_t chain = state.range(0);
    for (auto _ : state) {
        int64_t done = 0;
        std::function<void()> next = [&] {
            ModuleLoadQueue::Batch batch;
            batch.urls = {layout};
            batch.onFile = [&](const std::shared_ptr<runtime::ByteArray>&) {
                if (++done < chain) next();
            };
            ModuleLoadQueue::enqueue(std::move(batch));
        };
        next();
        if (done != chain) state.SkipWithError("the chain did not finish inside the first enqueue");
    }
    state.SetItemsProcessed(state.iterations() * chain);

    ModuleLoadQueue::reset();
    FileLoader::resetInstance();
    runtime::File::setApplicationRoot("");
    fs::remove_all(root);
}
BENCHMARK(BM_DrainHeldLayoutChain)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
