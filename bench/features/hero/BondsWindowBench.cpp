// The bonds window's refresh on one "merc_info_change" in the bond world
// (500 owned heroes, 200 bond rows, ten heroes in the two line-ups), the window
// built from a small layout on the recording engine. Reports CPU time and
// allocations per change.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/features/hero/support/BondWorld.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "support/RecordingEngine.h"

namespace bondswindowbench {

using Module::YingLingNew::Start::model::YLStartManager;

// Swallows requests and registers no listener, so the window runs without a server and no reply
// changes the data during the measurement.
class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

void BM_BondsWindowOnHeroChange(benchmark::State& state) {
    herobench::bondWorld();
    Config::AccountInfo::level = 10;
    // An empty text table: the texts' numbers are shown.
    Config::LanguageConfig::_langCfgDic =
        std::make_shared<Config::ConfigDictionary>(Config::ConfigDictionary::classOf<Config::LanguageCfg>());
    auto socket = std::make_shared<SilentSocket>();
    MVCBase::GivenConnection::provide(socket);
    // The world, text table, connection and engine are all set up before the window is
    // constructed, since its layout starts building from then on.
    auto engine = benchsupport::startRecordingEngine();


    auto view = std::make_shared<Module::YingLingNew::YLMate::view::YLMateView>();
    auto& loop = runtime::EventLoop::instance();
    // The layout is finished over several loop passes. The skin is tested before slot 10 is asked
    // for, and the limit of 500 passes keeps a layout that never completes from hanging the run.
    for (int i = 0; i < 500 && !(view->skin() && view->slot(10)); ++i) {
        loop.runPending();
        // Waits only while background work is outstanding; otherwise the next pass follows at
        // once.
        if (loop.backgroundPending() > 0) loop.waitForPost(20);
    }
    // The loop also ends when its passes run out, so the condition is tested again before the
    // window is used.
    if (!view->skin() || !view->slot(10)) {
        state.SkipWithError("the window's layout was not built");
        return;
    }
    view->OnGetFromPool();
    view->onActive();  // listens to "merc_info_change"

    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        // No loop pass or frame follows, so only work done inside sendNotify() itself is timed and
        // counted.
        common::Events::GameDispatcher::sendNotify(
            Module::YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE);
        allocations += benchsupport::allocationCount() - before;
    }
    // The total is divided by the iterations: 3,000 allocations over 100 changes show as 30.
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["bonds"] = static_cast<double>(view->combos().size());
    // Teardown runs from user to used: the window goes first, then the controllers and managers,
    // and the engine and text table last. The library may enter this function several times to
    // settle the iteration count, so singletons are reset rather than carried into the next entry.
    view->dispose();
    view.reset();
    Module::YingLingNew::YLMate::controller::YLMateCtrl::resetInstance();
    Module::YingLingNew::YLMate::manager::YLMateMgr::resetInstance();
    Module::YingLingNew::Start::controller::YLStartController::resetInstance();
    Module::YingLingNew::SelectHelper::model::YLSelectManager::resetInstance();
    Module::YingLingNew::YLChuzhanManager::resetInstance();
    YLStartManager::resetInstance();
    engine->dispose();
    Config::LanguageConfig::_langCfgDic.reset();
}
BENCHMARK(BM_BondsWindowOnHeroChange)->Unit(benchmark::kMillisecond);

}  // namespace bondswindowbench
