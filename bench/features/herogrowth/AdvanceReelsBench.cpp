// Eight advancement slots spinning their reels: the juggler's frame with every
// reel moving (each step re-shows two slot pictures and starts the next move),
// until they have all stopped, then light up and blink when they stopped on the
// type the hero collects; a round of each type runs first. Reports CPU time and
// allocations per frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceItem.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/XML.h"
#include "support/AllocCounter.h"
#include "support/AppFolder.h"
#include "support/RecordingEngine.h"

using Module::YingLingNew::YLAdvance::View::YLAdvanceItem;

namespace {

constexpr int kSlots = 8;

const char* const kSlot = R"(<view><component type="Sprite" name="slot" x="0" y="0">
  <component type="Canvas" name="_tab" styleName="Canvas2" x="0" y="0" width="80" height="68" scaleX="1" scaleY="1" visible="true"/>
  <component type="Sprite" name="_pic_group" x="8" y="2">
    <component type="BitmapEx" name="_pic" texture="" x="0" y="0" width="64" height="64" scaleX="1" scaleY="1" visible="true"/>
    <component type="BitmapEx" name="_pic2" texture="" x="0" y="-40" width="64" height="64" scaleX="1" scaleY="1" visible="false"/>
  </component>
  <component type="Canvas" name="_bilck" styleName="Canvas_frame5" x="-4" y="-4" width="88" height="76" scaleX="1" scaleY="1" visible="false"/>
</component></view>)";

// The slot's frames: at rest, lit (the collected type) and the highlight.
constexpr const char* kAtlas =
    "<TextureAtlas imagePath='ui.png'><SubTexture name='skin' x='0' y='0' width='32' height='32'/>"
    "<SubTexture name='CanvasSkin' x='0' y='0' width='4' height='4'/></TextureAtlas>";
constexpr const char* kStyles =
    "<uiCss><component name='Canvas'><canvas name='Canvas2' skin='skin' rect='8,8,16,16'/>"
    "<canvas name='Canvas62' skin='skin' rect='8,8,16,16'/><canvas name='Canvas_frame5' skin='skin' rect='8,8,16,16'/>"
    "</component></uiCss>";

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
    using common::uiComponents::manager::CssManager;
    using common::uiComponents::manager::TextureManager;
    auto skin = engine::textures::Texture::fromBitmapData(
        std::make_shared<runtime::BitmapData>(32, 32, true, 0xFF336699), false);
    TextureManager::instance().addTextureAtls(
        "ui", std::make_shared<engine::textures::TextureAtlas>(skin, runtime::XML::parse(kAtlas).get()));
    TextureManager::instance().initUiAtls("ui");
    CssManager::instance().parseCss(*runtime::XML::parse(kStyles));
    runtime::Random::use([] { return 0.5; });
    // One round in eight stops on the type the hero collects: those slots light up and blink.
    Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr::getInstance()->_curNeedType = 5;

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
    int32_t final = 1, rounds = 0;
    // A new round once every slot has stopped and ended its blink.
    auto restart = [&] {
        bool moving = false;
        for (auto& slot : slots) moving = moving || slot->spinning() || slot->blinking();
        if (moving) return;
        final = YLAdvanceItem::nextType(final);
        for (auto& slot : slots) slot->run(final);
        loop.runPending();
        ++rounds;
    };
    // One round of each type first: what a slot makes once (its step callbacks) is made.
    while (rounds <= YLAdvanceItem::TYPES) {
        restart();
        juggler->advanceTime(1.0 / 60);
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
        const uint64_t before = benchsupport::allocationCount();
        juggler->advanceTime(1.0 / 60);
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    for (auto& slot : slots) slot->dispose();
    runtime::Random::use(nullptr);
    Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr::resetInstance();
    CssManager::resetInstance();
    TextureManager::resetInstance();
    engine->dispose();
}
BENCHMARK(BM_EightReelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
