// The battle scene asks the hit-effect switch on every hit: a million asks
// after the first load read no file and allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocCounter.h"
#include "features/settings/Module/setting/model/SettingFiles.h"
#include "features/settings/Module/setting/model/SettingManager.h"

namespace {

using Module::setting::model::SettingManager;

// Files in memory that count every read and write.
class CountingFiles : public Module::setting::model::SettingFiles {
public:
    std::vector<uint8_t> read(const std::string&) override {
        ++reads;
        return {0x01, 0x01, 0x01, 0xFF, 0x01, 0x02};
    }
    void save(const std::string&, const std::vector<uint8_t>&) override { ++saves; }
    int reads = 0, saves = 0;
};

void BM_HitEffectSwitch(benchmark::State& state) {
    auto files = std::make_shared<CountingFiles>();
    auto& store = SettingManager::getInstance();
    store.setFiles(files);
    int32_t value = store.getSettingValue("jn");  // the one load
    const int readsBefore = files->reads;
    const uint64_t allocationsBefore = benchsupport::allocationCount();
    for (auto _ : state) {
        value += store.getSettingValue("jn");
        benchmark::DoNotOptimize(value);
    }
    const uint64_t allocations = benchsupport::allocationCount() - allocationsBefore;
    const int reads = files->reads - readsBefore;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["file reads"] = reads + files->saves;
    SettingManager::resetInstance();
    if (allocations != 0 || reads != 0 || files->saves != 0)
        state.SkipWithError("a switch lookup touched a file or allocated");
}
BENCHMARK(BM_HitEffectSwitch)->Iterations(1000000);

}  // namespace
