#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"

using namespace runtime;

namespace {
// A user root under the temporary folder with a small file six folders down,
// as a resource lies in the local store.
struct Store {
    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        root = pattern;
        File::setUserRoot(root);
        std::filesystem::create_directories(root + "/cache/qtrvlocalstore/Assets/Ui/skin/a/b");
        file = root + "/cache/qtrvlocalstore/Assets/Ui/skin/a/b/x.png";
        std::ofstream(file) << std::string(4096, 'x');
    }
    ~Store() {
        File::setUserRoot("");
        std::filesystem::remove_all(root);
    }
    std::string root;
    std::string file;
};
}  // namespace

// The resource lookup asks this of every file it loads (links followed, root checked).
static void BM_ExistsInTheLocalStore(benchmark::State& state) {
    Store store;
    File f(state.range(0) ? store.file : store.file + ".missing");
    for (auto _ : state) benchmark::DoNotOptimize(f.exists());
}
BENCHMARK(BM_ExistsInTheLocalStore)->Arg(1)->Arg(0);

static void BM_ReadSmallFileWhole(benchmark::State& state) {
    Store store;
    File f(store.file);
    for (auto _ : state) benchmark::DoNotOptimize(FileStream::readAll(f).length());
}
BENCHMARK(BM_ReadSmallFileWhole);
