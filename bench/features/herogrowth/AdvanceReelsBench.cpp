// Eight advancement slots spinning their reels: the juggler's frame with every
// reel moving (each step re-shows two slot pictures and starts the next move),
// until they have all stopped. Reports CPU time and allocations per frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceItem.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"
#include "support/RecordingEngine.h"

using Module::YingLingNew::YLAdvance::View::YLAdvanceItem;

namespace {

constexpr int kSlots = 8;

const char* const kSlot = R"(<view><component type="Sprite" name="slot" x="0" y="0">
  <component type="Sprite" name="_pic_group" x="8" y="2">
    <component type="BitmapEx" name="_pic" texture="" x="0" y="0" width="64" height="64" scaleX="1" scaleY="1" visible="true"/>
    <component type="BitmapEx" name="_pic2" texture="" x="0" y="-40" width="64" height="64" scaleX="1" scaleY="1" visible="false"/>
  </component>
</component></view>)";

std::string layout(const char* xml) {
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(xml);
    bytes.compress();
    return bytes.toString();
}

void BM_EightReelsFrame(benchmark::State& state) {
    runtime::setTraceHandler([](const std::string&) {});
    benchsupport::AppFolder folder("velmora_bench_reels");
    const std::string xml = Config::ConfigManager::CONFIG_DATA_PATH;
    for (const char* name : {"yingling_advance.xml", "yingling_advance_type.xml", "yingling_advance_fix.xml"})
        folder.write(xml + name, "<root/>");
    folder.write(Config::ConfigManager::UI_FILE_PATH + YLAdvanceItem::LAYOUT, layout(kSlot));
    for (int type = 0; type <= YLAdvanceItem::TYPES; ++type)
        folder.write(YLAdvanceItem::picturePath(type), benchsupport::AppFolder::png(64, 64, 0xFF204060 + type));
    auto engine = benchsupport::startRecordingEngine();
    runtime::Random::use([] { return 0.5; });

    std::array<std::shared_ptr<YLAdvanceItem>, kSlots> slots;
    auto& loop = runtime::EventLoop::instance();
    for (auto& slot : slots) slot = std::make_shared<YLAdvanceItem>();
    for (int i = 0; i < 500; ++i) {
        bool built = true;
        for (auto& slot : slots) built = built && slot->skin();
        if (built) break;
        loop.runPending();
        if (loop.backgroundPending() > 0) loop.waitForPost(20);
    }
    for (auto& slot : slots)
        if (!slot->skin()) {
            state.SkipWithError("the slot's layout was not built");
            return;
        }
    auto* juggler = engine::core::Engine::juggler();
    uint64_t allocations = 0;
    int64_t frames = 0;
    int32_t final = 1;
    for (auto _ : state) {
        state.PauseTiming();
        bool spinning = false;
        for (auto& slot : slots) spinning = spinning || slot->spinning();
        if (!spinning) {
            final = YLAdvanceItem::nextType(final);
            for (auto& slot : slots) slot->run(final);
            loop.runPending();
        }
        state.ResumeTiming();
        const uint64_t before = benchsupport::allocationCount();
        juggler->advanceTime(1.0 / 60);
        allocations += benchsupport::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    for (auto& slot : slots) slot->dispose();
    runtime::Random::use(nullptr);
    Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr::resetInstance();
    engine->dispose();
}
BENCHMARK(BM_EightReelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
