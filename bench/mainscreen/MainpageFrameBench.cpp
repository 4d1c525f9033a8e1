// The home page's steady frame: the blink step that runs on every frame while
// the page is shown (line-up levels, pulsing icons, the recharge glow, the
// rotating activity text). The page is built from the sample bundle on the
// recording context. CPU per frame and heap allocations per frame (expected 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/mainscreen/Singletons.h"
#include "bench/support/SampleBundleUi.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/view/MainpageView.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "support/AllocCounter.h"
#include "support/QuietSocket.h"
#include "support/RecordingEngine.h"
#include "tests/support/MainScreenFakes.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace {

using Module::mainpage::controller::LineUpHero;
using Module::mainpage::controller::MainpageMrg;
using Module::mainpage::controller::MainpageQuery;

using benchsupport::bundleText;
using benchsupport::registerUiAtlas;

// range(0): 1 with two running activities (the rotating text switches once a cycle), 0 without.
void BM_MainpageSteadyFrame(benchmark::State& state) {
    auto previousTrace = runtime::setTraceHandler([](const std::string&) {});
    runtime::ScopedManualClock clock;
    runtime::File::setApplicationRoot(VELMORA_SAMPLE_BUNDLE);
    benchsupport::QuietSocket::install();
    auto engine = benchsupport::startRecordingEngine();
    registerUiAtlas();
    Config::AccountInfo::level = 12;
    auto world = std::make_shared<testsupport::MainpageWorld>();
    auto& n = *world;
    n.team_ = [](int32_t) {
        return std::vector<LineUpHero>{{1, 30, 2, 30, true, 3, 1, 2}, {2, 20, 0, 40, true, 2, 2, 1}};
    };
    // Every pulsing icon shown, and activities for the rotating text.
    for (auto q : {MainpageQuery::WelfareBoxAwards, MainpageQuery::DiamondActivity, MainpageQuery::SmShopGoods,
                   MainpageQuery::HappyChargeCanGet})
        n.counts[q] = 1.0;
    const bool activities = state.range(0) != 0;
    n.mainpageHDs_ = [activities] {
        if (!activities) return std::vector<Module::mainpage::controller::MainpageHD>{};
        return std::vector<Module::mainpage::controller::MainpageHD>{{"1", "First", "The first one"},
                                                                     {"2", "Second", "The second one"}};
    };
    testsupport::MainpageWorld::provideAll(world);

    auto page = std::make_shared<Module::mainpage::view::MainpageView>();
    page->popView();
    auto& loop = runtime::EventLoop::instance();
    for (int i = 0; i < 2000 && GameBase::Main::view::MainContent::getInstance().current() != page.get(); ++i) {
        if (loop.runPending() == 0 && loop.backgroundPending() > 0) loop.waitForPost(1000);
        clock->advance(1);
    }
    if (GameBase::Main::view::MainContent::getInstance().current() != page.get()) {
        state.SkipWithError("the home page did not come up");
    } else {
        // A frame also runs the loop's posted work, and the context forgets what it
        // recorded (a caption's upload), as a frame's end does.
        auto* recorder = dynamic_cast<runtime::RecordingContext3D*>(engine::core::Engine::context());
        // Warm-up: six whole blink cycles, so every branch (texts, activity switches) has run
        // and each activity has been shown, each frame's loads delivered.
        for (int i = 0; i < 6 * Module::mainpage::view::MainpageView::B_RANK + 2; ++i) {
            page->startBlick();
            for (int turn = 0; turn < 20; ++turn) {
                if (loop.runPending() == 0 && loop.backgroundPending() > 0) loop.waitForPost(1000);
                clock->advance(1);
            }
            if (recorder) recorder->clearRecords();
        }

        const uint64_t before = benchsupport::allocationCount();
        for (auto _ : state) {
            page->startBlick();
            loop.runPending();
            if (recorder) recorder->clearRecords();
        }
        state.counters["allocs/frame"] = benchmark::Counter(
            static_cast<double>(benchsupport::allocationCount() - before) / static_cast<double>(state.iterations()));
    }

    // Torn down on a skip too, so the next benchmark starts from none.
    page->onDeactive();
    page->dispose();
    page.reset();
    testsupport::MainpageWorld::withdrawAll();
    mainbench::endSingletons();
    engine->dispose();
    engine.reset();
    common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
    runtime::File::setApplicationRoot("");
    runtime::EventLoop::instance().reset();
    runtime::setTraceHandler(previousTrace);
}
BENCHMARK(BM_MainpageSteadyFrame)->Arg(0)->Arg(1);

}  // namespace
