// The trading house under a market reply of 2,000 listings: the 2600 handler
// building the listing dictionary, the client-side sort of the shown list in
// each of the eight orders, and the buy page's rows while the list is scrolled
// from top to bottom (built from the sample bundle's layouts on the recording
// engine), and back up. Reports CPU time, allocations of the way down and of the
// way back ("steady"), and the rows made while scrolling, which the list's reuse
// keeps to about a screenful.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/controller/TradeCtrl.h"
#include "features/market/Module/Trade/view/TradeList.h"
#include "features/market/Module/Trade/view/TradeViewKit.h"
#include "features/market/Module/Trade/view/buy/TradeBuyView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "net/Socket/tradeCmd/SCMD2600Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "support/AllocCounter.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace tradebench {

using Module::Trade::TradeController;
using Module::Trade::TradeManager;
namespace msg = Socket::tradeCmd;

constexpr int LISTINGS = 2000;
// Equipment of the sample item table.
constexpr int32_t ITEMS[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011};

std::shared_ptr<msg::SCMD2600> marketReply() {
    auto reply = std::make_shared<msg::SCMD2600>();
    reply->a_type = Socket::Int8(TradeController::MARKET_REPLY);
    reply->trade_list.clear();
    for (int i = 0; i < LISTINGS; ++i) {
        auto info = std::make_shared<msg::SCMD2600Info>();
        info->a_trade_id = static_cast<uint32_t>(5000 + i);
        info->b_account_id = static_cast<uint32_t>(100 + i % 97);
        info->c_world_id = static_cast<uint32_t>(90000 + i);
        info->d_cfg_id = Socket::Int16(ITEMS[i % std::size(ITEMS)]);
        info->e_num = Socket::Int16(1);
        info->f_price = static_cast<uint32_t>(10 + (i * 7919) % 5000);
        info->g_end_time = static_cast<uint32_t>(2'000'000'000 - (i * 104729) % 900000);
        reply->trade_list.push_back(info);
    }
    return reply;
}

void BM_Trade2600HandlerOf2000Listings(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_trade_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto reply = marketReply();
    auto controller = TradeController::getInstance();
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) controller->handler2600(reply);
    state.counters["allocs/reply"] = benchmark::Counter(
        static_cast<double>(benchsupport::allocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["listings"] = static_cast<double>(TradeManager::getInstance()->tradeDic()->size());
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_Trade2600HandlerOf2000Listings)->Unit(benchmark::kMillisecond);

void BM_TradeSortOf2000Listings(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_trade_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    TradeController::getInstance()->handler2600(marketReply());
    std::vector<Module::Trade::view::Listing> all;
    for (const auto& [id, info] : *TradeManager::getInstance()->tradeDic()) all.push_back(info);
    const int32_t sort = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        auto shown = all;
        Module::Trade::view::sortListings(shown, sort);
        benchmark::DoNotOptimize(shown.data());
    }
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_TradeSortOf2000Listings)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_TradeBuyPageScrolledThrough2000Listings(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_trade_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    auto pages = Module::Trade::controller::TradeCtrl::getInstance();
    common::Events::GameDispatcher::sendNotify("evt_show_ui_48");
    if (!stage.framesUntil([&] { return pages->buyView() && pages->buyView()->list(); })) {
        state.SkipWithError("the buy page did not come");
        return;
    }
    TradeController::getInstance()->handler2600(marketReply());
    auto list = pages->buyView()->list();
    std::set<const engine::display::DisplayObject*> rows;
    // One pass over the list, 40 points a frame, down or back up: its allocations.
    auto scroll = [&](bool down, int& frames) {
        const double bottom = -static_cast<double>(list->contentHeight());
        const uint64_t before = benchsupport::allocationCount();
        for (double y = down ? 0 : bottom; down ? y > bottom : y < 0; y += down ? -40 : 40) {
            list->spItemsContainer()->setY(y);
            stage.frame();
            ++frames;
            for (const auto& item : list->onStageItems()) rows.insert(item.DisplayItem.get());
        }
        return benchsupport::allocationCount() - before;
    };
    uint64_t allocations = 0, steady = 0;
    int frames = 0, steadyFrames = 0;
    for (auto _ : state) {
        list->spItemsContainer()->setY(0);
        stage.frame();
        // Down, the rows are made and each shows every icon and frame once; back up is steady.
        allocations += scroll(true, frames);
        steady += scroll(false, steadyFrames);
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["rows made"] = static_cast<double>(rows.size());
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["steady allocs/frame"] = steadyFrames ? static_cast<double>(steady) / steadyFrames : 0;
    Module::Trade::controller::TradeCtrl::resetInstance();
    GameBase::Main::model::ViewPool::resetInstance();
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_TradeBuyPageScrolledThrough2000Listings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace tradebench
