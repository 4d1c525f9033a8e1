// The treasure strengthening page's own work on the sample bundle's recording
// engine: the preview (updateExp) of 200 chosen items against a bag of 1,000
// candidates, CPU time per preview; and one frame of the page blinking with
// twelve live result clips on its cells (played again before their half
// second ends), CPU time and heap allocations per frame, and per steady frame
// (one that does not flip the blink's phase: those allocate nothing).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AppFolder.h"
#include "bench/support/SampleBundleStage.h"
#include "display/display/Stage.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/treasure/Module/treasure/treasureStrong/TBStrongItem.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongView.h"
#include "support/AllocCounter.h"

namespace treasurebench {

using Module::Item::Main::ItemManager;
using Module::treasure::manager::TreasureMgr;
using Module::treasure::treasureStrong::TStrongItem;
using Module::treasure::treasureStrong::TStrongView;

constexpr int kCandidates = 1000;
constexpr int kChosen = 200;
constexpr int kClips = 12;
constexpr int32_t kHero = 1, kTreasure = 61;

// The sample's Ember Fang worn by hero 1, and 1,000 bag items: cards, treasures and gear.
void fillBag() {
    auto bag = ItemManager::getInstance();
    bag->baseDic().clear();
    auto add = [&](int32_t worldId, int32_t cfgId, int32_t role, int32_t strong) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        item->world_id = worldId;
        item->cfg_id = cfgId;
        item->role_id = role;
        item->stack_num = 1;
        item->strong = strong;
        bag->baseDic()[worldId] = item;
    };
    add(kTreasure, 9001, kHero, 3);
    const int32_t kinds[] = {9011, 9012, 9002, 9004, 1001, 1002};
    for (int i = 0; i < kCandidates; ++i) add(1000 + i, kinds[i % 6], 0, 1 + i % 4);
    auto hero = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    hero->mercId = kHero;
    hero->mercCfgId = 101;
    hero->mercLv = 20;
    Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic()[hero->mercId] = hero;
    Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
        TStrongView::MERC_SELECT_EQUIP, {Socket::MercId(kHero)});
    auto model = TreasureMgr::getInstance();
    model->StrongItem = kTreasure;
    model->StrongItems.clear();
    for (int i = 0; i < kChosen; ++i) model->StrongItems.push_back(1000 + i * 5);
}

void endWorld() {
    TreasureMgr::resetInstance();
    ItemManager::resetInstance();
    Module::YingLingNew::SelectHelper::model::YLSelectManager::resetInstance();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
}

void BM_TreasurePreview(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_treasure_preview_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    fillBag();
    auto page = std::make_shared<TStrongView>();
    // Nothing of the page is left loading when the stage ends.
    if (!stage.framesUntil([&] { return page->skin() != nullptr; }, 2000)) {
        state.SkipWithError("the strengthening page's layout was not built");
        return;
    }
    const std::vector<int32_t> chosen = TreasureMgr::getInstance()->StrongItems;
    for (auto _ : state) {
        TreasureMgr::getInstance()->StrongItems = chosen;
        page->updateExp();
        benchmark::DoNotOptimize(page->_eatExp);
    }
    state.counters["chosen"] = static_cast<double>(TreasureMgr::getInstance()->StrongItems.size());
    page->dispose();
    page.reset();
    endWorld();
}
BENCHMARK(BM_TreasurePreview)->Unit(benchmark::kMicrosecond);

void BM_TreasureBlinkFrame(benchmark::State& state) {
    benchsupport::AppFolder user{"velmora_treasure_blink_bench"};
    benchsupport::SampleBundleStage stage(VELMORA_SAMPLE_BUNDLE);
    fillBag();
    TreasureMgr::getInstance()->StrongItems.resize(3);
    auto page = std::make_shared<TStrongView>();
    std::vector<std::shared_ptr<TStrongItem>> extra;
    auto built = [&] {
        if (!page->skin() || !page->cell(4) || !page->cell(4)->skin()) return false;
        for (const auto& cell : extra)
            if (!cell->skin()) return false;
        return true;
    };
    if (!stage.framesUntil([&] { return page->skin() != nullptr; }, 2000)) {
        state.SkipWithError("the strengthening page's layout was not built");
        return;
    }
    for (int i = 0; i < kClips - 4; ++i) {
        extra.push_back(std::make_shared<TStrongItem>());
        page->skin()->addChild(extra.back());
    }
    stage.engine->stage()->addChild(page);
    page->OnGetFromPool();
    page->onActive();
    if (!stage.framesUntil(built)) {
        state.SkipWithError("the strengthening page's cells were not built");
        return;
    }
    std::vector<TStrongItem*> cells;
    for (int32_t slot = 1; slot <= 4; ++slot) cells.push_back(page->cell(slot));
    for (const auto& cell : extra) cells.push_back(cell.get());
    auto replay = [&] {
        for (auto* cell : cells) cell->PlayEffect(1);
        for (int i = 0; i < 5; ++i) stage.frame();  // the clips' first frames load their pictures
    };
    // The grid makes one cell a frame: let it fill before measuring.
    for (int i = 0; i < 60; ++i) stage.frame();
    replay();
    double frames = 0, steadyFrames = 0;
    uint64_t allocations = 0, steadyAllocations = 0;
    int sinceReplay = 0;
    for (auto _ : state) {
        // The clips loop for half a second: play them again before they end.
        if (++sinceReplay > 6) {
            state.PauseTiming();
            replay();
            sinceReplay = 0;
            state.ResumeTiming();
        }
        const bool phase = page->_show_flag;
        const uint64_t before = benchsupport::allocationCount();
        stage.frame();
        const uint64_t made = benchsupport::allocationCount() - before;
        allocations += made;
        ++frames;
        // A phase flip (every B_RANK frames and a hold) sets the labels' other texts.
        if (page->_show_flag == phase) {
            steadyAllocations += made;
            ++steadyFrames;
        }
    }
    int live = 0;
    for (auto* cell : cells) live += cell->effect() ? 1 : 0;
    state.counters["clips"] = live;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    state.counters["allocs/steady"] = steadyFrames > 0 ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
    page->onDeactive();
    page->OnPutIntoPool();
    page->removeFromParent(false);
    page->dispose();
    page.reset();
    extra.clear();
    endWorld();
}
BENCHMARK(BM_TreasureBlinkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace treasurebench
