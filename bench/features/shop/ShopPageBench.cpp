// The mystery shop page with 20 goods counting down, built from the sample
// bundle's layouts on the recording engine: one frame with the rows' frame
// timers turning (CPU time, allocations per frame, rows counting), and the same
// for 20 rows on the stage at once, outside the list that shows only a
// screenful. The time texts change once a second, so most frames format nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/view/ShopItem.h"
#include "features/shop/Module/smshop/view/SmShopList.h"
#include "features/shop/Module/smshop/view/SmShopView.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"
#include "services/common/Singleton/Singleton.h"
#include "services/common/Time/TimerManage.h"
#include "support/AllocCounter.h"

namespace shopbench {

using Module::smshop::view::ShopItem;

constexpr int GOODS = 20;
// Server seconds; the clock is set in milliseconds, hence the factor of 1000 at each
// setServerTime.
constexpr double NOW_S = 1'000'000;

// Makes the goods without any server. Each call returns new row objects, so the two benchmarks
// share none.
std::vector<Module::smshop::manager::SmShopMgr::Row> goods() {
    std::vector<Module::smshop::manager::SmShopMgr::Row> rows;
    for (int i = 0; i < GOODS; ++i) {
        auto row = std::make_shared<Socket::smshop::SCMD1231GoodsInfo>();
        row->a_sid = Socket::Int32(i + 1);
        row->b_goodsId = Socket::Int16(i + 1);
        // Eight item ids take turns: the ninth good uses 1001 again.
        row->c_itemId = Socket::Int16(1001 + i % 8);
        row->d_num = Socket::Int16(1);
        row->e_itemName = std::string("Good ") + std::to_string(i + 1);
        row->f_itemDesc = std::string("A good of the sample.");
        row->g_newPrice = Socket::Int16(10 + i);
        row->h_oldPrice = Socket::Int16(20 + 2 * i);
        // The ends are a minute apart, from 3,600 s after the start for the first good to 4,740 s
        // for the last. They differ by whole minutes, so the seconds of the rows turn at the same
        // moment and their new texts fall in the same frames.
        row->i_lastTimes = Socket::Int32(static_cast<int32_t>(NOW_S) + 3600 + 60 * i);
        rows.push_back(row);
    }
    return rows;
}

// Frames of the game's enter-frame: the stage's, then the frame timers.
template <class Counting>
void countFrames(benchmark::State& state, benchsupport::SampleBundleStage& stage, Counting counting) {
    // The measuring loop shared by both benchmarks. The caller passes a function that counts the
    // running rows, since one keeps them in a list and the other in a vector.
    auto& clock = *GameBase::TimeMgr::TimeMgr::getInstance();
    double now = NOW_S * 1000;
    auto frame = [&] {
        // The clock moves first, so both the stage and the timers of this frame see the new time.
        // Thirty steps make one second.
        clock.setServerTime(now += 1000.0 / 30);
        stage.frame();
        common::Time::TimerManage::onEngineFrame();
    };
    // Sixty uncounted frames carry the clock through two seconds, so the rows have changed their
    // texts before the counting starts.
    for (int i = 0; i < 60; ++i) frame();
    uint64_t allocations = 0, frames = 0, allocating = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        frame();
        const uint64_t made = benchsupport::allocationCount() - before;
        allocations += made;
        // A frame counts once here however much it allocates, so this gives the share of frames
        // that do so, while the sum above gives the amount. With 300 frames of which 10 allocate,
        // the share is 0.033.
        allocating += made > 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    // Only the frames where a second turns should allocate (about 1 in 30).
    state.counters["allocating frames"] = frames ? static_cast<double>(allocating) / static_cast<double>(frames) : 0;
    // The rows are counted after the loop, so walking them adds neither time nor allocations to
    // the frames. A 0 here means that the frames were measured with no countdown running.
    state.counters["rows counting"] = static_cast<double>(counting());
}

void BM_ShopPageFrameWith20Goods(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_shop_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000);
    auto page = std::make_shared<Module::smshop::view::SmShopView>();
    page->OnGetFromPool();
    // The page is taken from the pool before its layout exists; the skin and the list are both
    // awaited, as the code below uses the list without a check.
    if (!stage.framesUntil([&] { return page->skin() && page->list(); })) {
        state.SkipWithError("the shop page's layout was not built");
        return;
    }
    stage.engine->stage()->addChild(page);
    Module::smshop::controller::SmShopCtrl::getInstance()->datManager()->setGoods(goods());
    // Looks at the rows on the stage and skips an item that is empty or not a ShopItem, as the
    // cast then gives null.
    auto rowsCounting = [&] {
        int counting = 0;
        for (const auto& item : page->list()->onStageItems())
            if (auto* row = dynamic_cast<ShopItem*>(item.DisplayItem.get()); row && row->counting()) ++counting;
        return counting;
    };
    // The result of the wait is not looked at; the "rows counting" counter tells how many rows
    // were really running.
    stage.framesUntil([&] { return rowsCounting() >= 3; });
    countFrames(state, stage, rowsCounting);
    page->OnPutIntoPool();
    page->dispose();
    // The library may call this function several times while it settles the number of iterations,
    // so the singletons are ended to let the next call begin with new ones.
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_ShopPageFrameWith20Goods)->Unit(benchmark::kMicrosecond);

void BM_ShopFrameWith20RowsOnStage(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_shop_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000);
    auto model = Module::smshop::controller::SmShopCtrl::getInstance()->datManager();
    model->setGoods(goods());
    std::vector<std::shared_ptr<ShopItem>> rows;
    for (const auto& good : model->goods()) {
        auto row = std::make_shared<ShopItem>();
        row->setInfo(good);
        // The vector's size before the push is the row's index, so the rows stand 40 points apart:
        // the first at 0, the twentieth at 760.
        row->setY(static_cast<double>(rows.size()) * 40);
        stage.engine->stage()->addChild(row);
        rows.push_back(row);
    }
    // One row without a skin keeps the wait going, so the measurement does not start with part of
    // the rows still unbuilt.
    if (!stage.framesUntil([&] {
            for (const auto& row : rows)
                if (!row->skin()) return false;
            return true;
        })) {
        state.SkipWithError("the rows' layout was not built");
        return;
    }
    countFrames(state, stage, [&] {
        int counting = 0;
        for (const auto& row : rows) counting += row->counting() ? 1 : 0;
        return counting;
    });
    // The rows are disposed while the singletons still exist; ending those comes last.
    for (const auto& row : rows) row->dispose();
    common::SingletonRegistry::endAll();
}
BENCHMARK(BM_ShopFrameWith20RowsOnStage)->Unit(benchmark::kMicrosecond);

}  // namespace shopbench
